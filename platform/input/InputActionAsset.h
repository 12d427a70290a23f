#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputBinding.h"
#include "platform/input/InputControlScheme.h"

namespace Engine {

class InputDevice;

/// The input configuration as content: action maps with their actions and bindings, and the control
/// schemes. {"$type": "InputActionAsset", "maps": [{"name": "Player", "actions": [{"name": "Move",
/// "type": "Vector2", "bindings": [{"path": "gamepad/leftStick"}]}]}], "controlSchemes": [...]}
class InputActionAsset : public Asset {
public:
    struct ActionData {
        std::string name;
        std::string type = "Button";
        std::vector<InputBinding> bindings;
        void Reflect(Reflector& r);
    };
    struct MapData {
        std::string name;
        std::vector<ActionData> actions;
        void Reflect(Reflector& r);
    };

    const std::vector<std::unique_ptr<InputActionMap>>& Maps() const { return maps_; }
    InputActionMap* FindActionMap(std::string_view name) const;
    /// "Map/Action", or an action name searched in every map (the first match).
    InputAction* FindAction(std::string_view name) const;
    const std::vector<InputControlScheme>& ControlSchemes() const { return schemes_; }
    /// The scheme that lists the device's own layout, else the first that lists its base layout; none
    /// when no scheme takes the device.
    const InputControlScheme* SchemeFor(const InputDevice& device) const;

    void Enable();
    void Disable();

    void Reflect(Reflector& r) override;
    /// Checks the data (names, types, controls) and builds the maps; errors name the file and the field.
    void OnLoaded() override;

private:
    std::vector<MapData> data_;
    std::vector<InputControlScheme> schemes_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
};

} // namespace Engine
