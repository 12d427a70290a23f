#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputEvent.h"

namespace Engine {

/// A script of timed input events, one a line: "<seconds> <device> <what> [arguments]". Seconds count
/// from when the script starts; '#' starts a comment. Positions are screen pixels from the bottom left.
///   0.5  key down leftArrow        0.6  key up leftArrow
///   1.0  mouse move 120 80         1.0  mouse down left 120 80    1.1  mouse up left 120 80
///   1.2  mouse scroll 0 1
///   2.0  touch down 100 200        2.1  touch move 180 200        2.2  touch up 180 200
///   3.0  gamepad connect switch    (or "standard"; a gamepad event without one connects a standard pad)
///   3.1  gamepad down buttonSouth  3.2  gamepad up buttonSouth
///   3.3  gamepad stick left 1 0    3.4  gamepad trigger right 0.8   3.5  gamepad disconnect
///   4.0  sync load Puzzle           9.0  quit
/// A sync line stops the script's clock at its time until the named scene has loaded since the sync line
/// before it (or the script's start), then runs it on from there: a long run waits for the game instead of
/// guessing how long a load or a cut-scene takes. A quit line ends the program, as
/// closing its window does.
/// Lines at the same time keep their order.
class InputScript {
public:
    struct Entry {
        double time = 0.0;
        InputEvent event;
        int line = 0;
        /// A sync line's scene; empty for an event.
        std::string syncLoad;
        bool quit = false;
    };

    /// Parses a script; on a fault, none with `error` as "<label>:<line>: <problem>".
    static std::optional<InputScript> Parse(std::string_view text, const std::string& label,
                                            std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace Engine
