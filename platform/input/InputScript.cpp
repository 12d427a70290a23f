/*
 * Parses a text script of timed input into a list of entries sorted by time. Load reads a file and
 * hands its text to Parse, which splits each line into words, handles quit and sync lines itself
 * and gives device lines to a LineReader. The first bad line stops parsing, and the caller gets no
 * script but an error with label and line number. Words, Number and the LineReader helpers share
 * one convention: word 0 is the time, word 1 the device and word 2 what it does.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

// Connect, disconnect, button, stick and trigger lines all use this id, so a script drives a
// single pad.
constexpr int ScriptGamepad = 1000; // the scripted pad's device id, clear of real ones

// Cuts the line at the first "#", even inside a word, then splits on whitespace: "1.5 key down
// space # jump" gives four words. A carriage return counts as whitespace, so Windows line endings
// do no harm.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line.substr(0, line.find('#')));
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// The whole text must be one finite number: "1.5x" fails because parsing stops before the end, and
// "inf" or "nan" fail the last test. The decimal point does not depend on the locale. On failure
// callers must not use out.
bool Number(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Builds one line's event; the text of a problem otherwise.
class LineReader {
public:
    // Keeps a reference, so the words must outlive the reader. Read needs at least three of them.
    explicit LineReader(const std::vector<std::string>& w) : w_(w) {}

    std::optional<InputEvent> Read(std::string& problem) {
        const std::string& device = w_[1];
        if (device == "key")
            return Key(problem);
        if (device == "mouse")
            return Mouse(problem);
        if (device == "touch")
            return Touch(problem);
        if (device == "gamepad")
            return Pad(problem);
        problem = "unknown device \"" + device + "\" (key, mouse, touch, gamepad, sync or quit)";
        return std::nullopt;
    }

private:
    // Checks the total word count, time included, and must come before any helper reads word 3 or
    // later. The message leaves out the three leading words, so a count of 4 is reported as 1
    // argument.
    bool Args(std::size_t count, std::string& problem) {
        if (w_.size() == count)
            return true;
        problem = "\"" + w_[1] + " " + w_[2] + "\" takes " + std::to_string(count - 3) + " argument(s)";
        return false;
    }
    bool Float(std::size_t i, float& out, std::string& problem) {
        double v;
        if (!Number(w_[i], v)) {
            problem = "\"" + w_[i] + "\" is not a number";
            return false;
        }
        out = static_cast<float>(v);
        return true;
    }
    // Reads x from word i and y from the next one; both must exist already.
    bool Point(std::size_t i, Vector2& out, std::string& problem) {
        return Float(i, out.x, problem) && Float(i + 1, out.y, problem);
    }

    std::optional<InputEvent> Key(std::string& problem) {
        if (!Args(4, problem))
            return std::nullopt;
        auto key = KeyFromName(w_[3]);
        if (!key) {
            problem = "unknown key \"" + w_[3] + "\"";
            return std::nullopt;
        }
        if (w_[2] == "down")
            return InputEvent::KeyDown(*key);
        if (w_[2] == "up")
            return InputEvent::KeyUp(*key);
        problem = "a key goes \"down\" or \"up\"";
        return std::nullopt;
    }

    std::optional<InputEvent> Mouse(std::string& problem) {
        Vector2 p;
        const std::string& what = w_[2];
        // Moves and scrolls have no button word, so their numbers start at word 3, as in "2 mouse
        // move 100 200". Presses and releases name the button there and start at word 4.
        if (what == "move" || what == "scroll") {
            if (!Args(5, problem) || !Point(3, p, problem))
                return std::nullopt;
            return what == "move" ? InputEvent::MouseMove(p) : InputEvent::MouseScroll(p);
        }
        if (what != "down" && what != "up") {
            problem = "a mouse does \"move\", \"down\", \"up\" or \"scroll\"";
            return std::nullopt;
        }
        if (!Args(6, problem) || !Point(4, p, problem))
            return std::nullopt;
        static const std::pair<const char*, InputEvent::MouseButton> buttons[] = {
            {"left", InputEvent::MouseButton::Left},
            {"right", InputEvent::MouseButton::Right},
            {"middle", InputEvent::MouseButton::Middle}};
        for (auto& [name, button] : buttons)
            if (w_[3] == name)
                return what == "down" ? InputEvent::MouseButtonDown(button, p)
                                      : InputEvent::MouseButtonUp(button, p);
        problem = "unknown mouse button \"" + w_[3] + "\" (left, right or middle)";
        return std::nullopt;
    }

    std::optional<InputEvent> Touch(std::string& problem) {
        Vector2 p;
        // Args runs first, since Point reads words 3 and 4 without checking that they exist.
        if (!Args(5, problem) || !Point(3, p, problem))
            return std::nullopt;
        // Scripted touches all use finger 0, so a script plays one finger at a time.
        if (w_[2] == "down")
            return InputEvent::TouchDown(0, p);
        if (w_[2] == "move")
            return InputEvent::TouchMove(0, p);
        if (w_[2] == "up")
            return InputEvent::TouchUp(0, p);
        problem = "a touch goes \"down\", \"move\" or \"up\"";
        return std::nullopt;
    }

    std::optional<InputEvent> Pad(std::string& problem) {
        const std::string& what = w_[2];
        if (what == "connect") {
            // The kind may be left out: "0 gamepad connect" adds a standard pad.
            std::string kind = w_.size() > 3 ? w_[3] : "standard";
            if (w_.size() > 4 || (kind != "standard" && kind != "switch")) {
                problem = "a gamepad connects as \"standard\" or \"switch\"";
                return std::nullopt;
            }
            return InputEvent::DeviceAdded(InputDeviceKind::Gamepad, ScriptGamepad,
                                           kind == "switch" ? "SwitchGamepad" : "Gamepad");
        }
        if (what == "disconnect")
            return Args(3, problem)
                       ? std::optional(InputEvent::DeviceRemoved(InputDeviceKind::Gamepad, ScriptGamepad))
                       : std::nullopt;
        if (what == "down" || what == "up")
            return Button(problem);
        if (what == "stick")
            return Stick(problem);
        if (what == "trigger")
            return Trigger(problem);
        problem = "a gamepad does \"connect\", \"disconnect\", \"down\", \"up\", \"stick\" or \"trigger\"";
        return std::nullopt;
    }

    std::optional<InputEvent> Button(std::string& problem) {
        if (!Args(4, problem))
            return std::nullopt;
        auto b = GamepadButtonFromName(w_[3]);
        if (!b) {
            problem = "unknown gamepad button \"" + w_[3] + "\"";
            return std::nullopt;
        }
        return w_[2] == "down" ? InputEvent::GamepadButtonDown(*b, ScriptGamepad)
                               : InputEvent::GamepadButtonUp(*b, ScriptGamepad);
    }

    // A stick line sets both axes; the second event follows in the same frame.
    std::optional<InputEvent> Stick(std::string& problem) {
        Vector2 v;
        if (!Args(6, problem) || !Point(4, v, problem))
            return std::nullopt;
        if (w_[3] != "left" && w_[3] != "right") {
            problem = "a stick is \"left\" or \"right\"";
            return std::nullopt;
        }
        bool left = w_[3] == "left";
        // Set only after all checks pass. "2 gamepad stick left 0.5 -1" leaves LeftY at -1 here
        // and returns LeftX at 0.5, which Parse stores first.
        second =
            InputEvent::GamepadAxisMove(left ? GamepadAxis::LeftY : GamepadAxis::RightY, v.y, ScriptGamepad);
        return InputEvent::GamepadAxisMove(left ? GamepadAxis::LeftX : GamepadAxis::RightX, v.x,
                                           ScriptGamepad);
    }

    std::optional<InputEvent> Trigger(std::string& problem) {
        float v;
        if (!Args(5, problem) || !Float(4, v, problem))
            return std::nullopt;
        if (w_[3] != "left" && w_[3] != "right") {
            problem = "a trigger is \"left\" or \"right\"";
            return std::nullopt;
        }
        return InputEvent::GamepadAxisMove(
            w_[3] == "left" ? GamepadAxis::LeftTrigger : GamepadAxis::RightTrigger, v, ScriptGamepad);
    }

    const std::vector<std::string>& w_;

public:
    // Filled by a stick line only; Parse has to look at it after Read or the Y axis is lost.
    std::optional<InputEvent> second;
};

} // namespace

std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& label,
                                              std::string& error) {
    InputScript script;
    std::istringstream in{std::string(text)};
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so errors and entries carry the line
        // number seen in the file.
        ++lineNo;
        auto words = Words(line);
        if (words.empty())
            continue;
        // Returns nullopt so that a caller can write the error and leave Parse in one statement.
        auto fail = [&](const std::string& problem) {
            error = label + ":" + std::to_string(lineNo) + ": " + problem;
            return std::nullopt;
        };
        double time;
        if (!Number(words[0], time) || time < 0.0)
            return fail("a line starts with its time in seconds (0 or more)");
        if (words[1] == "quit") {
            if (words.size() != 2)
                return fail("a quit line is \"<seconds> quit\"");
            // The last field marks the quit; event and scene keep their defaults, so an entry's
            // kind must be checked before its event is used.
            script.entries_.push_back({time, {}, lineNo, {}, true});
            continue;
        }
        // LineReader reads words 1 and 2 without a check of its own and relies on this one.
        if (words.size() < 3)
            return fail("a line is \"<seconds> <device> <what> [arguments]\"");
        // Handled before the LineReader, which would reject "sync" as an unknown device.
        if (words[1] == "sync") {
            if (words[2] != "load" || words.size() != 4)
                return fail("a sync line is \"<seconds> sync load <scene>\"");
            script.entries_.push_back({time, {}, lineNo, words[3], false});
            continue;
        }
        LineReader reader(words);
        std::string problem;
        auto event = reader.Read(problem);
        if (!event)
            return fail(problem);
        script.entries_.push_back({time, *event, lineNo, {}, false});
        if (reader.second)
            script.entries_.push_back({time, *reader.second, lineNo, {}, false});
    }
    // Lines may be written in any order. The sort must be stable so that entries with equal times
    // keep their order in the file and a stick's X stays ahead of its Y. Number has already
    // refused NaN, which would break the comparison.
    std::stable_sort(script.entries_.begin(), script.entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot open the input script";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The file's path becomes the label, so errors read as path, line number and problem.
    return Parse(text.str(), file.string(), error);
}

} // namespace Engine
