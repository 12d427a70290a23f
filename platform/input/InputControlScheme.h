#pragma once

#include <string>
#include <vector>

namespace Engine {

class Reflector;

/// A named set of device layouts the player plays with ("keyboard": Keyboard; "touch": Touchscreen,
/// Mouse; "gamepad": Gamepad; "switch": SwitchGamepad).
struct InputControlScheme {
    std::string name;
    std::vector<std::string> devices;

    void Reflect(Reflector& r);
};

} // namespace Engine
