/*
 * Runs one modal round trip: Open checks for a popup singleton and starts the task, which awaits
 * the answer and invokes the matching event list. A modal that cannot be opened comes back as
 * Exception and so runs neither list.
 */
#include "framework/Runtime/Module.UI.Popup/Utility/PopupOpener_Modal.h"

#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/Awaiters.h"

namespace Brasko::Module::UI::Popup::Utility {

ENGINE_REGISTER(PopupOpener_Modal);

void PopupOpener_Modal::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("option", option);
    r.Field("onOK", onOK);
    r.Field("onNG", onNG);
    r.Method("Open", &PopupOpener_Modal::Open);
}

void PopupOpener_Modal::Open() {
    PopupSingleton* popups = nullptr;
    if (!PopupSingleton::TryGetInstance(popups)) {
        Engine::Log::Error("PopupOpener_Modal.Open on " + GetGameObject()->Path() +
                           ": there is no popup singleton in the scene");
        return;
    }
    OpenAsync().Forget();
}

Tasks::Task<void> PopupOpener_Modal::OpenAsync() {
    // Ties the task to this component, whose event lists are used after the wait, however long the
    // player takes.
    co_await Tasks::BindTo(this);
    PopupSingleton* popups = nullptr;
    // Open has already logged a missing singleton, so this check ends quietly.
    if (!PopupSingleton::TryGetInstance(popups))
        co_return;
    auto result = co_await popups->OpenModal(option);
    if (result == Layer::LayerPopup_Modal::Result::OK)
        onOK.Invoke();
    else if (result == Layer::LayerPopup_Modal::Result::NG)
        onNG.Invoke();
}

} // namespace Brasko::Module::UI::Popup::Utility
