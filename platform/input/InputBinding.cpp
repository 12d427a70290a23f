/*
 * Describes how controls drive an action, and checks that the named controls exist. The factories
 * only fill in fields; Validate does the checking, choosing the fields by composite and testing
 * each path with IsKnownControl. The composite names here must match those
 * InputAction::ReadBinding compares against.
 */
#include "platform/input/InputBinding.h"

#include "platform/engine/Reflector.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"

namespace Engine {

void InputBinding::Reflect(Reflector& r) {
    r.Field("path", path);
    r.Field("composite", composite);
    r.Field("up", up);
    r.Field("down", down);
    r.Field("left", left);
    r.Field("right", right);
    r.Field("negative", negative);
    r.Field("positive", positive);
}

InputBinding InputBinding::Control(std::string path) {
    InputBinding b;
    b.path = std::move(path);
    return b;
}

InputBinding InputBinding::Vector2D(std::string up, std::string down, std::string left, std::string right) {
    InputBinding b;
    b.composite = "2DVector";
    b.up = std::move(up);
    b.down = std::move(down);
    b.left = std::move(left);
    b.right = std::move(right);
    return b;
}

InputBinding InputBinding::Axis1D(std::string negative, std::string positive) {
    InputBinding b;
    b.composite = "1DAxis";
    b.negative = std::move(negative);
    b.positive = std::move(positive);
    return b;
}

// Splits at the first slash and asks a device of that kind to read the rest: "gamepad/leftStick"
// becomes the gamepad kind and the control "leftStick". A path without a slash is unknown.
bool InputBinding::IsKnownControl(const std::string& path) {
    auto slash = path.find('/');
    if (slash == std::string::npos)
        return false;
    auto kind = InputDeviceKindFromName(std::string_view(path).substr(0, slash));
    if (!kind)
        return false;
    std::string_view control = std::string_view(path).substr(slash + 1);
    // Idle devices made once, on the first call, and used only for lookup. Whether Read returns a
    // value is the answer; the value itself is ignored, so no real device has to be connected.
    static const Keyboard keyboard;
    static const Mouse mouse;
    static const Touchscreen touch;
    static const Gamepad pad(0);
    static const InputSettings settings;
    switch (*kind) {
    case InputDeviceKind::Keyboard:
        return keyboard.Read(control, settings).has_value();
    case InputDeviceKind::Mouse:
        return mouse.Read(control, settings).has_value();
    case InputDeviceKind::Touchscreen:
        return touch.Read(control, settings).has_value();
    case InputDeviceKind::Gamepad:
        return pad.Read(control, settings).has_value();
    }
    return false;
}

std::optional<std::pair<std::string, std::string>> InputBinding::Validate() const {
    auto check = [](const char* field,
                    const std::string& p) -> std::optional<std::pair<std::string, std::string>> {
        if (!IsKnownControl(p))
            return std::pair<std::string, std::string>{field, "unknown control \"" + p + "\""};
        return std::nullopt;
    };
    // Without a composite only path counts; with one, path is not looked at.
    if (composite.empty())
        return check("path", path);
    if (composite == "2DVector") {
        // Every part is required, since one left out is not a known control. The order here
        // decides which problem is reported when several parts are wrong.
        for (auto [field, part] : {std::pair{"up", &up}, {"down", &down}, {"left", &left}, {"right", &right}})
            if (auto problem = check(field, *part))
                return problem;
        return std::nullopt;
    }
    if (composite == "1DAxis") {
        if (auto problem = check("negative", negative))
            return problem;
        return check("positive", positive);
    }
    return std::pair<std::string, std::string>{"composite", "unknown composite \"" + composite +
                                                                "\" (2DVector or 1DAxis)"};
}

} // namespace Engine
