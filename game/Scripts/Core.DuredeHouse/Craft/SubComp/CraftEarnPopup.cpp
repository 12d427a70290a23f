/*
 * Shows the crafted piece and acts on the player's answer. Open stores the button and the
 * callback, and OnClickBtn uses them to place the piece or leave it. Hiding the object then
 * triggers OnDisable, which lowers isPaused before the callback runs.
 */
#include "game/Scripts/Core.DuredeHouse/Craft/SubComp/CraftEarnPopup.h"

#include "game/Scripts/Core.DuredeHouse/Craft/CraftSystem.h"
#include "game/Scripts/Core.DuredeHouse/Craft/FurnitureButton.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace Tovrin::Core::DuredeHouse::Craft::SubComp {

ENGINE_REGISTER(CraftEarnPopup);

void CraftEarnPopup::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("isPaused", isPaused);
    r.Field("system", system);
    r.Field("furnitureImg", furnitureImg);
    r.Method("OnClickBtn", &CraftEarnPopup::OnClickBtn);
}

void CraftEarnPopup::Open(FurnitureButton* btn, std::function<void()> onClose) {
    _btn = btn;
    // Without a piece the picture is cleared, so that an earlier one does not stay on show.
    if (furnitureImg)
        furnitureImg->SetSprite(btn && btn->GetData() ? btn->GetData()->PreviewSprite() : nullptr);
    GetGameObject()->SetActive(true);
    _action = std::move(onClose);
}

void CraftEarnPopup::OnClickBtn(bool ok) {
    // The first press hides the popup, so a second one stops here and cannot place the piece
    // again.
    if (!GetGameObject()->ActiveSelf())
        return;
    // Keeping the piece makes no call, so its state stays as it was when the popup opened.
    if (ok && system && _btn)
        system->PlaceFurniture(_btn.Get(), Enum::FurnitureState::Placed);
    GetGameObject()->SetActive(false);
    // Taken out first: the callback may open the popup again.
    auto action = std::move(_action);
    _action = nullptr;
    if (action)
        action();
}

void CraftEarnPopup::OnDisable() {
    if (isPaused)
        isPaused->SetValue(false);
}

} // namespace Tovrin::Core::DuredeHouse::Craft::SubComp
