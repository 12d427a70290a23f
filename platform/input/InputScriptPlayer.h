#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "platform/input/InputScript.h"
#include "platform/input/InputSystem.h"

namespace Engine {

/// Feeds a script into the input system on the frame clock: an event at time t is taken in the first
/// frame whose unscaled time since the script started is at least t, before that frame's other input.
/// The left mouse button and the first finger also reach the interface's event system, as the window's
/// pointer does, so a script can press on-screen buttons. A sync line holds the clock at its time until
/// the scene it names has loaded since the sync line before it (or the start).
class InputScriptPlayer {
public:
    InputScriptPlayer() = default;
    InputScriptPlayer(const InputScriptPlayer&) = delete;
    InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;

    /// Starts `script` now (replacing one that plays).
    void Play(InputScript script);
    void Stop();
    bool Finished() const { return next_ >= script_.Entries().size(); }

private:
    void Feed();
    static void ToPointer(const InputEvent& event);

    InputScript script_;
    std::size_t next_ = 0;
    double startTime_ = 0.0;
    // The scenes loaded since the last sync line passed, and whether a sync line holds the clock.
    std::set<std::string> loadedSinceSync_;
    bool waiting_ = false;
    Subscription hook_; // ends with the player
    Subscription loads_;
};

} // namespace Engine
