/*
 * Turns a shortcut press into a click on the button beside it. While enabled, the component
 * listens to the action and to the control scheme; a press passes the phase check and the gates,
 * then waits in a detached task before clicking. The scheme path only updates the icon.
 */
#include "game/Scripts/Module.BtnConsole/Utility/ButtonShortcut.h"

#include <algorithm>

#include "framework/Runtime/Utility/CustomButton.h"
#include "game/Scripts/Module.BtnConsole/Utility/ShortcutGate.h"
#include "game/Scripts/Module.Input/SO_Shortcut.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/CallbackContext.h"
#include "platform/tasks/Awaiters.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Image.h"

namespace Tovrin::Module::BtnConsole::Utility {

ENGINE_REGISTER(ButtonShortcut);

namespace {

// Not tied to the component: the click is skipped when the button has gone in the meantime.
Tasks::Task<void> ClickLater(Engine::Ref<Brasko::Utility::CustomButton> button, int milliseconds) {
    // Zero and negative delays become 1 ms; 250 stays 250.
    co_await Tasks::DelayMs(std::max(1, milliseconds));
    if (auto* b = button.Get())
        b->ShortcutClick();
}

} // namespace

void ButtonShortcut::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("currentControlScheme", currentControlScheme);
    r.Field("shortcut", shortcut);
    r.Field("iconImg", iconImg);
    r.Field("enableOptions", enableOptions);
    r.Field("disableOptions", disableOptions);
    r.Field("frameDelay", frameDelay);
}

void ButtonShortcut::Awake() {
    // Looked up once here, so the button must sit on the same object.
    _btn = Engine::Ref<Brasko::Utility::CustomButton>(GetComponent<Brasko::Utility::CustomButton>());
}

void ButtonShortcut::OnEnable() {
    if (shortcut)
        actionSub_ =
            shortcut->Register(*this, [this](const Engine::CallbackContext& c) { OnActionPerformed(c); });
    if (currentControlScheme) {
        // Scheme changes made while the component was disabled reached no listener, so the icon is
        // brought up to date first.
        ApplyScheme(currentControlScheme->Value());
        schemeSub_ = currentControlScheme->AddListener(
            *this, [this](const std::string& scheme, const std::string&) { ApplyScheme(scheme); });
    }
}

void ButtonShortcut::OnDisable() {
    actionSub_.Reset();
    schemeSub_.Reset();
}

void ButtonShortcut::OnActionPerformed(const Engine::CallbackContext& context) {
    if (!context.IsPerformed() || context.IsCanceled())
        return;
    // Gates are judged at the press alone: an option that changes during the wait does not stop
    // the click, nor does disabling this component.
    if (!ShortcutGateOpen(enableOptions, disableOptions))
        return;
    ClickLater(_btn, frameDelay).Forget();
}

void ButtonShortcut::ApplyScheme(const std::string& scheme) {
    auto* image = iconImg.Get();
    if (!image || !shortcut)
        return;
    const auto* icon = shortcut->GetIcon(scheme);
    // A scheme without an icon for this shortcut hides the whole icon object; a later scheme that
    // has one shows it again.
    image->GetGameObject()->SetActive(icon != nullptr);
    image->SetSprite(icon);
}

} // namespace Tovrin::Module::BtnConsole::Utility
