/*
 * Joins an input action to its on-screen hint. Register subscribes a callback to the action,
 * ToggleOnConsole lists the hint on the button console, and GetIcon picks its image for a scheme.
 * Listing the hint and listening to the action are separate steps: neither brings about the other.
 */
#include "game/Scripts/Module.Input/SO_Shortcut.h"

#include "game/Scripts/Module.BtnConsole/BtnConsoleSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/CallbackContext.h"
#include "platform/input/InputAction.h"
#include "platform/render/Sprite.h"

namespace Tovrin::Module::Input {

ENGINE_REGISTER(SO_Shortcut);

void SO_Shortcut::Reflect(Engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("Priority", Priority);
    r.Field("GuideTextKey", GuideTextKey);
    r.Field("iconTouch", iconTouch);
    r.Field("iconKeyboard", iconKeyboard);
    r.Field("iconXbox", iconXbox);
    r.Field("iconNintendoSwitch", iconNintendoSwitch);
    r.Field("actionRef", actionRef);
}

// The match is exact and case-sensitive, so "Gamepad" gives nullptr. The texts must stay equal to
// the constants in ControlSchemeHandler.
const Engine::Sprite* SO_Shortcut::GetIcon(const std::string& scheme) const {
    if (scheme == "keyboard")
        return iconKeyboard;
    if (scheme == "touch")
        return iconTouch;
    if (scheme == "gamepad")
        return iconXbox;
    if (scheme == "switch")
        return iconNintendoSwitch;
    return nullptr;
}

Engine::Subscription
SO_Shortcut::Register(const Engine::Object& owner,
                      std::function<void(const Engine::CallbackContext&)> callback) const {
    auto* action = actionRef.Action();
    if (!action)
        return {};
    // A disabled action would not report being performed. Nothing here disables it again, so it
    // stays enabled after the subscription ends.
    if (!action->Enabled())
        action->Enable();
    return action->Performed().Add(owner, std::move(callback));
}

void SO_Shortcut::ToggleOnConsole(int layer, bool enable) const {
    // Without a console the request is dropped, not remembered, so it has to be made again once
    // one exists.
    if (auto* console = BtnConsole::BtnConsoleSingleton::Instance().Get())
        console->ToggleGuide(layer, this, enable);
}

} // namespace Tovrin::Module::Input
