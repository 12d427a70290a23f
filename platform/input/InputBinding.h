#pragma once

#include <optional>
#include <string>

namespace Engine {

class Reflector;

/// One way to drive an action: a control path ("keyboard/leftArrow", "gamepad/leftStick",
/// "mouse/position", "touch/press"), or a composite made of button parts: "2DVector" (up, down, left,
/// right; diagonals normalised) or "1DAxis" (negative, positive).
struct InputBinding {
    std::string path;
    std::string composite;
    std::string up, down, left, right;
    std::string negative, positive;

    static InputBinding Control(std::string path);
    static InputBinding Vector2D(std::string up, std::string down, std::string left, std::string right);
    static InputBinding Axis1D(std::string negative, std::string positive);

    /// The first thing wrong with the binding as (field, problem), or none.
    std::optional<std::pair<std::string, std::string>> Validate() const;
    /// Whether a control path names a known device and control.
    static bool IsKnownControl(const std::string& path);

    void Reflect(Reflector& r);
};

} // namespace Engine
