/*
 * Shows one piece in the craft menu and turns input on it into calls to the craft system.
 * Initialize sets the piece and its state together and repaints everything from them; clicks,
 * focus and sorting then read those two. The craft system calls it again after each change of
 * state, so the entry does not alter its own state on a click. Crafting is the one action that
 * waits, for the answer to a modal.
 */
#include "game/Scripts/Core.DuredeHouse/Craft/FurnitureButton.h"

#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"
#include "framework/Runtime/Utility/CustomButton.h"
#include "game/Scripts/Core.DuredeHouse/Craft/CraftSystem.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureStateOption.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/Awaiters.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace Tovrin::Core::DuredeHouse::Craft {

ENGINE_REGISTER(FurnitureButton);

using Brasko::Module::UI::Popup::PopupSingleton;
using Modal = Brasko::Module::UI::Popup::Layer::LayerPopup_Modal;

void FurnitureButton::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("btn", btn);
    r.Field("group", group);
    r.Field("outlineImg", outlineImg);
    r.Field("upperImg", upperImg);
    r.Field("midLineImg", midLineImg);
    r.Field("lowerImg", lowerImg);
    r.Field("checkMark", checkMark);
    r.Field("previewImg", previewImg);
    r.Field("nameLabel", nameLabel);
    r.Field("stateLabel", stateLabel);
    r.Field("stateOption", stateOption);
    r.Field("clickSfx", clickSfx);
    r.Method("OnClick", &FurnitureButton::OnClick);
    r.Method("OnFocus", &FurnitureButton::OnFocus);
    r.Method("CompleteAnim", &FurnitureButton::CompleteAnim);
}

void FurnitureButton::Awake() {
    // Found once from the parents; when there is none, the drag and scroll calls below do nothing.
    scrollRect_ = GetGameObject()->GetComponentInParent<Engine::UI::ScrollRect>(true);
}

namespace {
void Paint(const Engine::Ref<Engine::UI::Image>& image, Engine::Color color) {
    if (image)
        image->SetColor(color);
}
} // namespace

void FurnitureButton::Initialize(CraftSystem* system, const Data* data, State state) {
    // Passing null keeps the system set by an earlier call.
    if (system)
        system_ = system;
    data_ = data;
    state_ = state;
    // Stands in when no option is assigned. It is static so that a reference into it outlives the
    // expression that picks the look.
    static const Scriptable::SO_FurnitureStateOption noLooks;
    const auto& look = (stateOption ? *stateOption : noLooks).LookOf(state);
    if (group)
        group->SetAlpha(look.alpha);
    // Only an unearned piece has its button disabled; the other three states react to a click.
    if (btn)
        btn->SetIsEnabled(state != State::NotEarned);
    Paint(outlineImg, look.outlineColor);
    Paint(upperImg, look.upperColor);
    Paint(midLineImg, look.midlineColor);
    Paint(lowerImg, look.lowerColor);
    if (checkMark)
        checkMark->SetActive(look.checkmarkEnabled);
    if (previewImg)
        previewImg->SetSprite(data ? data->PreviewSprite() : nullptr);
    if (nameLabel && data)
        nameLabel->ChangeKey(data->NameKey());
    if (stateLabel) {
        // An unearned piece shows how it is earned in place of the state's own text.
        const bool unearned = state == State::NotEarned && data;
        stateLabel->ChangeKey(unearned ? data->EarnMethodKey() : look.stateKey);
        if (auto* label = stateLabel->Label())
            label->SetColor(look.stateTextColor);
    }
    // Each call makes the entry active, so entries meant to stay hidden must not be initialized
    // after being switched off.
    GetGameObject()->SetActive(true);
}

void FurnitureButton::OnFocus(bool enable) {
    if (!GetGameObject()->ActiveInHierarchy() || !system_)
        return;
    // Only crafted pieces have a preview. Focusing any other entry leaves the preview and the
    // camera to the craft system as they are.
    if (state_ == State::NotPlaced || state_ == State::Placed)
        system_->TogglePreview(this, enable);
}

void FurnitureButton::OnClick() {
    if (!GetGameObject()->ActiveInHierarchy() || !system_)
        return;
    // A click swaps Placed and NotPlaced by asking for the opposite state; the craft system then
    // repaints the entry through Initialize.
    switch (state_) {
    case State::Placed:
        system_->PlaceFurniture(this, State::NotPlaced);
        break;
    case State::NotPlaced:
        system_->PlaceFurniture(this, State::Placed);
        break;
    case State::NotCrafted:
        // The question runs on as a task that nobody waits for, and it is started only if there is
        // a popup system to show it.
        if (PopupSingleton* popups = nullptr; PopupSingleton::TryGetInstance(popups))
            AskToCraft().Forget();
        break;
    case State::NotEarned:
        break;
    }
}

Tasks::Task<void> FurnitureButton::AskToCraft() {
    // Bound to this entry before the first long wait, because the steps after it use the entry's
    // members.
    co_await Tasks::BindTo(this);
    PopupSingleton* popups = nullptr;
    if (!PopupSingleton::TryGetInstance(popups))
        co_return;
    if (clickSfx)
        clickSfx->PlayOneShot();
    static const Scriptable::SO_FurnitureStateOption noTexts;
    const auto answer =
        co_await popups->OpenModal((stateOption ? *stateOption : noTexts).craftModalOpenOption);
    // Any answer but OK leaves the piece uncrafted and the save untouched.
    if (answer != Modal::Result::OK)
        co_return;
    // The answer arrives while the modal still shows; the craft's steps open popups of their own, which a
    // showing modal would refuse, so they start once it has closed.
    co_await Tasks::NextFrame();
    // Checked again because the system may have gone during the waits.
    if (system_)
        system_->StartCraft(this);
}

int FurnitureButton::StateRank() const {
    return stateOption ? stateOption->LookOf(state_).sortingOrder : 0;
}

int FurnitureButton::CompareTo(const FurnitureButton& other) const {
    // The entries' own flags decide, not the hierarchy's: the menu may be hidden while the list is sorted.
    const bool active = GetGameObject()->ActiveSelf();
    const bool otherActive = other.GetGameObject()->ActiveSelf();
    if (active != otherActive)
        return active ? -1 : 1;
    // The higher rank comes first: 3 against 1 gives -1. Only equal ranks go on to the piece's own
    // order, which also puts the higher number first.
    if (const int a = StateRank(), b = other.StateRank(); a != b)
        return a > b ? -1 : 1;
    const int a = data_ ? data_->SortingOrder() : 0;
    const int b = other.data_ ? other.data_->SortingOrder() : 0;
    if (a != b)
        return a > b ? -1 : 1;
    // A full tie is left to the caller's stable sort, which keeps the existing order.
    return 0;
}

// Begin, drag and end are forwarded as a set; the scroll view needs all three to follow one
// gesture from start to finish.
void FurnitureButton::OnBeginDrag(Engine::UI::PointerEventData& e) {
    if (scrollRect_)
        scrollRect_->OnBeginDrag(e);
}

void FurnitureButton::OnDrag(Engine::UI::PointerEventData& e) {
    if (scrollRect_)
        scrollRect_->OnDrag(e);
}

void FurnitureButton::OnEndDrag(Engine::UI::PointerEventData& e) {
    if (scrollRect_)
        scrollRect_->OnEndDrag(e);
}

void FurnitureButton::OnScroll(Engine::UI::PointerEventData& e) {
    if (scrollRect_)
        scrollRect_->OnScroll(e);
}

// Selection made from code arrives here too, so opening a tab previews its first piece if that one
// is crafted.
void FurnitureButton::OnSelect(Engine::UI::BaseEventData&) {
    OnFocus(true);
}

void FurnitureButton::OnDeselect(Engine::UI::BaseEventData&) {
    OnFocus(false);
}

} // namespace Tovrin::Core::DuredeHouse::Craft
