/*
 * Runs an event when a shortcut is performed. The subscription lasts while the component is
 * enabled; a press that passes the gates starts a detached wait, after which the event is invoked.
 */
#include "game/Scripts/Module.BtnConsole/Utility/ShortcutBinder.h"

#include <algorithm>

#include "game/Scripts/Module.BtnConsole/Utility/ShortcutGate.h"
#include "game/Scripts/Module.Input/SO_Shortcut.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/CallbackContext.h"
#include "platform/tasks/Awaiters.h"
#include "platform/tasks/Task.h"

namespace Tovrin::Module::BtnConsole::Utility {

ENGINE_REGISTER(ShortcutBinder);

namespace {

Tasks::Task<void> InvokeLater(Engine::Ref<ShortcutBinder> binder, int milliseconds) {
    // A delay of 0 or less still waits 1 ms, so the event never runs inside the input callback.
    co_await Tasks::DelayMs(std::max(1, milliseconds));
    // Checks only that the binder still exists: one disabled during the wait still invokes its
    // event.
    if (auto* b = binder.Get())
        b->onPerform.Invoke();
}

} // namespace

void ShortcutBinder::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("shortcut", shortcut);
    r.Field("enableOptions", enableOptions);
    r.Field("disableOptions", disableOptions);
    r.Field("onPerform", onPerform);
    r.Field("frameDelay", frameDelay);
}

void ShortcutBinder::OnEnable() {
    if (shortcut)
        actionSub_ = shortcut->Register(*this, [this](const Engine::CallbackContext& c) { OnPerform(c); });
}

void ShortcutBinder::OnDisable() {
    actionSub_.Reset();
}

void ShortcutBinder::OnPerform(const Engine::CallbackContext& context) {
    if (!context.IsPerformed())
        return;
    if (!ShortcutGateOpen(enableOptions, disableOptions))
        return;
    // The task gets a Ref instead of this, as it can outlive the binder.
    InvokeLater(Engine::Ref<ShortcutBinder>(this), frameDelay).Forget();
}

} // namespace Tovrin::Module::BtnConsole::Utility
