#pragma once

#include <functional>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/Subscription.h"
#include "platform/input/InputActionReference.h"

namespace Engine {
class Sprite;
class CallbackContext;
class Object;
} // namespace Engine

namespace Tovrin::Module::Input {

/// One shortcut: an input action, its hint's place and label on the bar, and its icon per control scheme.
class SO_Shortcut : public Engine::Asset {
public:
    int Priority = 0;
    std::string GuideTextKey;
    const Engine::Sprite* iconTouch = nullptr;
    const Engine::Sprite* iconKeyboard = nullptr;
    const Engine::Sprite* iconXbox = nullptr;
    const Engine::Sprite* iconNintendoSwitch = nullptr;
    Engine::InputActionReference actionRef;

    /// The icon for "touch", "keyboard", "gamepad" or "switch"; none for any other scheme.
    const Engine::Sprite* GetIcon(const std::string& scheme) const;
    /// Enables the action and listens to its performed notification until the subscription ends; nothing
    /// (an empty subscription) without an action.
    Engine::Subscription Register(const Engine::Object& owner,
                                  std::function<void(const Engine::CallbackContext&)> callback) const;
    /// Lists or unlists this shortcut's hint on the bar, when there is one.
    void ToggleOnConsole(int layer, bool enable) const;

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Module::Input
