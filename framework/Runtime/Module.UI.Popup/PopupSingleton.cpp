/*
 * Keeps the open popups as a vector, bottom first, and mirrors that order in the canvas's
 * children. OpenLayer and OpenModal show the canvas, put the dim and then the popup last among the
 * siblings, and take the pause hold; CloseLayer and CloseModal end in AfterClose, which either
 * wakes the layer now on top or hides the canvas and releases the hold a frame later. The modal is
 * not in the vector: its active state alone tells whether it is open, and while it is, nothing
 * else opens.
 */
#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"

#include "framework/Runtime/Utility/PauseHolds.h"

#include <typeinfo>

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/Awaiters.h"

namespace Brasko::Module::UI::Popup {

using Layer::LayerPopup_Modal;
using Layer::Base::LayerPopupBase;

ENGINE_REGISTER(PopupSingleton);

namespace {
[[maybe_unused]] const bool ResetRegistered = PopupSingleton::ResetAtStartup();
}

void PopupSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("isPaused", isPaused);
    r.Field("canvas", canvas);
    r.Field("dim", dim);
    r.Field("modalPopup", modalPopup);
    r.Method("CloseLastLayer", &PopupSingleton::CloseLastLayer);
}

void PopupSingleton::Start() {
    SetPaused(false);
    ShowCanvas(false);
    // IsModalActive reads this active flag, so a modal left active in the scene would block every
    // opening.
    if (auto* modal = modalPopup.Get())
        modal->GetGameObject()->SetActive(false);
}

bool PopupSingleton::IsModalActive() const {
    auto* modal = modalPopup.Get();
    return modal && modal->GetGameObject()->ActiveSelf();
}

bool PopupSingleton::OpenLayer(LayerPopupBase* popupTemplate, const std::any& param) {
    Engine::GameObject* canvasObject = canvas.Get();
    if (!popupTemplate || !canvasObject || IsModalActive())
        return false;
    // Compares the dynamic types, not the templates: two different prefabs with the same popup
    // class count as one.
    if (!popupTemplate->AllowMultiInstance())
        for (const auto& layer : layerPopups)
            if (layer && typeid(*layer.Get()) == typeid(*popupTemplate))
                return false;
    if (!layerPopups.empty())
        if (LayerPopupBase* top = layerPopups.back().Get()) {
            top->OnLostFocus();
            if (top->HideOnLostFocus())
                top->GetGameObject()->SetActive(false);
        }
    ShowCanvas(true);
    if (auto* d = dim.Get())
        d->SetAsLastSibling();
    LayerPopupBase* copy = Engine::Instantiate(popupTemplate, canvasObject->GetTransform());
    copy->GetTransform()->SetAsLastSibling();
    // On the stack before its hooks run, so that a hook that closes the copy finds it there.
    layerPopups.emplace_back(copy);
    copy->OpenLayer(param);
    SetPaused(true);
    return true;
}

bool PopupSingleton::CloseLayer(LayerPopupBase* target) {
    if (!target)
        return false;
    auto it = std::find_if(layerPopups.begin(), layerPopups.end(),
                           [target](const auto& layer) { return layer.Get() == target; });
    if (it == layerPopups.end())
        return false;
    // Off the stack before OnClose, so that a Close called from there finds nothing and the copy
    // is not destroyed twice.
    layerPopups.erase(it);
    target->OnClose();
    Engine::Destroy(target->GetGameObject());
    AfterClose();
    return true;
}

bool PopupSingleton::CloseLastLayer() {
    // Copies destroyed from outside leave none handles behind; they are no longer open.
    std::erase_if(layerPopups, [](const auto& layer) { return !layer; });
    return !layerPopups.empty() && CloseLayer(layerPopups.back().Get());
}

Tasks::Task<LayerPopup_Modal::Result> PopupSingleton::OpenModal(Data::ModalOpenOption option) {
    LayerPopup_Modal* modal = modalPopup.Get();
    if (!modal || IsModalActive())
        co_return LayerPopup_Modal::Result::Exception;
    ShowCanvas(true);
    if (auto* d = dim.Get())
        d->SetAsLastSibling();
    modal->GetTransform()->SetAsLastSibling();
    // Set before the await, which lasts until the modal is answered.
    SetPaused(true);
    co_return co_await modal->Open(option);
}

void PopupSingleton::CloseModal() {
    // Deactivating runs the modal's OnDisable, so a wait still open ends with Exception.
    if (auto* modal = modalPopup.Get())
        modal->GetGameObject()->SetActive(false);
    AfterClose();
}

void PopupSingleton::AfterClose() {
    std::erase_if(layerPopups, [](const auto& layer) { return !layer; });
    if (layerPopups.empty()) {
        ShowCanvas(false);
        // Takes the flag and the id as values, since the singleton may be gone when the next frame
        // comes.
        DelayedUnpause(Engine::Ref<PopupSingleton>(this), isPaused, InstanceId()).Forget();
        return;
    }
    // Empty handles were dropped above, so the top one is live.
    LayerPopupBase* top = layerPopups.back().Get();
    top->GetGameObject()->SetActive(true);
    top->OnRegainFocus();
    PlaceDimBeneath(top->GetTransform());
}

void PopupSingleton::PlaceDimBeneath(Engine::Transform* top) {
    Engine::Transform* d = dim.Get();
    if (!d || !top || d->Parent() != top->Parent())
        return;
    // Wherever the modal and the dim sit among the canvas's children, the dim ends right below the top.
    int topIndex = top->GetSiblingIndex();
    int dimIndex = d->GetSiblingIndex();
    // Taking the dim out first shifts what lies above it down by one. Dim 1 and top 4: the dim
    // goes to 3 and the top stays at 4. Dim 5 and top 2: the dim goes to 2 and the top moves to 3.
    d->SetSiblingIndex(dimIndex < topIndex ? topIndex - 1 : topIndex);
}

Tasks::Task<void> PopupSingleton::DelayedUnpause(Engine::Ref<PopupSingleton> self, Shared::BoolVariable* flag,
                                                 int owner) {
    // Not tied to the singleton: the flag is an asset and must not stay set when the scene goes.
    co_await Tasks::NextFrame();
    // A popup opened in the meantime keeps the flag: a move must never pass under an open popup.
    if (PopupSingleton* popups = self.Get(); popups && (popups->LayerCount() > 0 || popups->IsModalActive()))
        co_return;
    // Only our own hold goes: the flag stays set while a dialogue still holds it.
    Utility::PauseHolds::Set(flag, owner, false);
}

void PopupSingleton::SetPaused(bool paused) {
    Utility::PauseHolds::Set(isPaused, InstanceId(), paused);
}

void PopupSingleton::ShowCanvas(bool shown) {
    if (auto* c = canvas.Get())
        c->SetActive(shown);
}

} // namespace Brasko::Module::UI::Popup
