/*
 * Runs the craft menu from opening to closing, and the craft of a piece in between. A tab change
 * binds the pooled entries to the tab's pieces, sorts them and selects the first; the entries then
 * call back to preview, place or craft. The open flag gates previews, so it is raised before the
 * first selection and lowered after the last preview has ended. At most one entry is held as
 * focused, and its preview ends before the entries are bound to other pieces. Placement goes to
 * the scene handler first, then to the entries and the house save.
 */
#include "game/Scripts/Core.DuredeHouse/Craft/CraftSystem.h"

#include <algorithm>

#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "framework/Runtime/Module.UI.Toggle/ToggleBtnGroup.h"
#include "framework/Runtime/Tween/SimpleMoveEffect_WithPos.h"
#include "game/Scripts/Core.DuredeHouse/Cam/HouseCameraHandler.h"
#include "game/Scripts/Core.DuredeHouse/Craft/FurnitureButton.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Core.DuredeHouse/Craft/SubComp/CraftCartoon.h"
#include "game/Scripts/Core.DuredeHouse/Craft/SubComp/CraftDialogue.h"
#include "game/Scripts/Core.DuredeHouse/Craft/SubComp/CraftEarnPopup.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureHandler.h"
#include "game/Scripts/Core.DuredeHouse/HintEnergy/HintEnergyHandler.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Tutorial.h"
#include "platform/engine/Bind.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Random.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/EventSystem.h"

namespace Tovrin::Core::DuredeHouse::Craft {

ENGINE_REGISTER(CraftSystem);

using Saves = Brasko::Module::SaveLoad::SaveLoadSingleton;
using Enum::FurnitureCategory;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Tutorial;

void CraftSystem::Reflect(Engine::Reflector& r) {
    // The handler list, the entry list and the focused entry are left out because they are filled
    // while running.
    Behaviour::Reflect(r);
    r.Field("isPaused", isPaused);
    r.Field("isCraftMenuOpen", isCraftMenuOpen);
    r.Field("moves", moves);
    r.Field("craftMenu", craftMenu);
    r.Field("categoryGroup", categoryGroup);
    r.Field("cameraHandler", cameraHandler);
    r.Field("zoomAmount", zoomAmount);
    r.Field("camMoveOffset", camMoveOffset);
    r.Field("energyRange", energyRange);
    r.Field("energyCount", energyCount);
    r.Field("energyDelay", energyDelay);
    r.Field("cartoon", cartoon);
    r.Field("dialogue", dialogue);
    r.Field("earnPopup", earnPopup);
    r.Field("furnitureDataList", furnitureDataList);
    r.Field("furnitureBtnTemplate", furnitureBtnTemplate);
    r.Field("furnitureBtnParent", furnitureBtnParent);
    r.Field("placedSfx", placedSfx);
    r.Field("unplacedSfx", unplacedSfx);
    r.Field("onCraftClick", onCraftClick);
    r.Method("OnClickOpen", &CraftSystem::OnClickOpen);
    r.Method("OnClickClose", &CraftSystem::OnClickClose);
    r.Method("OnCategoryChanged", &CraftSystem::OnCategoryChanged);
    r.Method("Test", &CraftSystem::Test);
}

void CraftSystem::Awake() {
    // HandlerOf searches this list from the front, so its order decides which handler serves a
    // piece that several would match.
    furnitureHandlers.clear();
    for (auto* handler : Engine::FindObjectsOfType<Furniture::FurnitureHandler>(true))
        furnitureHandlers.emplace_back(handler);
}

void CraftSystem::Start() {
    if (craftMenu)
        craftMenu->SetActive(false);
    if (isCraftMenuOpen)
        isCraftMenuOpen->SetValue(false);
}

void CraftSystem::OnClickOpen() {
    // The menu object stays active until the closing effects finish, so a click during them is
    // ignored as well.
    if (craftMenu && craftMenu->ActiveSelf())
        return;
    auto* tutorial = Saves::Get<SaveDataHolder_Tutorial>();
    const std::string key = onCraftClick ? onCraftClick->Name() : std::string();
    // Without a tutorial holder the first-open dialogue cannot be remembered; the menu opens at once.
    if (!tutorial || !onCraftClick || tutorial->CheckTutorialDisabledAndSet(key)) {
        OpenCraftMenu();
        return;
    }
    // The menu is opened by the dialogue's callback, not here, so the zoom and the first selection
    // wait for it.
    Tovrin::Module::Dialogue::DialogueSingleton::Open(onCraftClick,
                                                      Engine::Bind(this, &CraftSystem::OpenCraftMenu), true);
}

void CraftSystem::OpenCraftMenu() {
    if (craftMenu)
        craftMenu->SetActive(true);
    if (isCraftMenuOpen)
        isCraftMenuOpen->SetValue(true);
    if (cameraHandler)
        cameraHandler->DoZoom(zoomAmount);
    // The menu object and the open flag are already on at this point. Selecting an entry leads to
    // its OnFocus and on to TogglePreview, which ignore the call while the entry is inactive or
    // the flag is false. Without a tab group, tab 0 is listed.
    OnCategoryChanged(categoryGroup ? categoryGroup->CurrIndex() : 0);
    SelectFirstEntry();
    CompleteEntryAnims();
}

// Returns the entry for a slot, making one only when needed. A live entry is reused, a dead slot
// is refilled in place, and an index past the end appends. With three live entries, index 2 reuses
// the third and index 3 adds a fourth. The result is null if a new entry is needed and there is no
// template.
FurnitureButton* CraftSystem::EntryAt(std::size_t index) {
    if (index < furnitureBtnInstanceList.size() && furnitureBtnInstanceList[index])
        return furnitureBtnInstanceList[index].Get();
    if (!furnitureBtnTemplate)
        return nullptr;
    auto* entry = Engine::Instantiate(furnitureBtnTemplate.Get(), furnitureBtnParent.Get());
    if (index < furnitureBtnInstanceList.size())
        furnitureBtnInstanceList[index] = entry;
    else
        furnitureBtnInstanceList.emplace_back(entry);
    return entry;
}

void CraftSystem::OnCategoryChanged(int index) {
    std::vector<const Data*> pieces;
    // The category's number is the tab index, so index 4 collects the pets.
    for (const Data* data : furnitureDataList)
        if (data && static_cast<int>(data->Category()) == index)
            pieces.push_back(data);
    // This must come before the entries are rebound: the preview is ended through the entry's
    // data, which would by then name another piece.
    TogglePreview(currentFocused.Get(), false);
    // Initialize switches the used entries back on. With five entries and three pieces, two stay
    // hidden for a later tab.
    for (auto& entry : furnitureBtnInstanceList)
        if (entry)
            entry->GetGameObject()->SetActive(false);
    const bool holder = Furniture::FurnitureHandler::HasHouseHolder();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto stored = holder ? Furniture::FurnitureHandler::StoredState(*pieces[i]) : std::nullopt;
        // A piece with no stored state starts as Placed if it is built in, otherwise as NotEarned.
        const State state = stored.value_or(pieces[i]->IsBuiltIn() ? State::Placed : State::NotEarned);
        if (FurnitureButton* entry = EntryAt(i))
            entry->Initialize(this, pieces[i], state);
    }
    // The comparison and the loop after it dereference each entry, so empty references have to go
    // first.
    std::erase_if(furnitureBtnInstanceList, [](const auto& e) { return !e; });
    // Hidden entries sort to the back. Entries that compare equal keep the order in which their
    // pieces stand in furnitureDataList, because entry i was given piece i just above and the sort
    // is stable.
    std::stable_sort(furnitureBtnInstanceList.begin(), furnitureBtnInstanceList.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
    // Moving each entry to the end in turn leaves the siblings in the sorted order.
    for (auto& entry : furnitureBtnInstanceList)
        entry->GetTransform()->SetAsLastSibling();
    SelectFirstEntry();
    CompleteEntryAnims();
}

// Takes the front of the list, so it relies on the sort in OnCategoryChanged. The selection also
// reaches the entry's OnFocus, which previews a crafted piece and moves the camera to it.
void CraftSystem::SelectFirstEntry() {
    if (furnitureBtnInstanceList.empty() || !furnitureBtnInstanceList.front())
        return;
    if (auto* events = Engine::UI::EventSystem::Current())
        events->SetSelectedGameObject(furnitureBtnInstanceList.front()->GetGameObject());
}

void CraftSystem::CompleteEntryAnims() {
    for (auto& entry : furnitureBtnInstanceList)
        if (entry)
            entry->CompleteAnim();
}

Furniture::FurnitureHandler* CraftSystem::HandlerOf(const Data* data) const {
    if (!data)
        return nullptr;
    for (const auto& handler : furnitureHandlers)
        if (handler && handler->IsSameData(data))
            return handler.Get();
    return nullptr;
}

// Switches the preview without touching currentFocused or checking the open flag; callers have to
// keep currentFocused in step themselves.
Furniture::FurnitureHandler* CraftSystem::Internal_TogglePreview(FurnitureButton* btn, bool enable) {
    if (!btn)
        return nullptr;
    auto* handler = HandlerOf(btn->GetData());
    if (handler)
        handler->TogglePreview(btn->GetData(), enable);
    return handler;
}

void CraftSystem::MoveCameraTo(Furniture::FurnitureHandler* handler) {
    if (handler && cameraHandler)
        cameraHandler->DoMove(handler->GetTransform()->Position() + camMoveOffset);
}

void CraftSystem::TogglePreview(FurnitureButton* btn, bool enable) {
    if (!isCraftMenuOpen || !isCraftMenuOpen->Value())
        return;
    if (enable) {
        // Selecting the focused entry again changes nothing, so the camera is not sent off a
        // second time.
        if (btn == currentFocused.Get())
            return;
        // The old preview ends before the new one starts, so the two do not overlap even if one
        // handler serves both pieces.
        Internal_TogglePreview(currentFocused.Get(), false);
        auto* handler = Internal_TogglePreview(btn, true);
        currentFocused = btn;
        MoveCameraTo(handler);
        return;
    }
    Internal_TogglePreview(btn, false);
    if (btn != currentFocused.Get())
        Internal_TogglePreview(currentFocused.Get(), false);
    else
        currentFocused = Engine::Ref<FurnitureButton>();
}

// The data must not be null. Without a house save the state is shown but not stored.
void CraftSystem::StoreState(const Data* data, State state) {
    if (auto* house = Saves::Get<SaveDataHolder_House>())
        house->ToggleFurnitureState(data->NameKey(), state);
}

void CraftSystem::PlaceFurniture(FurnitureButton* currBtn, State targetState) {
    // Only the two crafted states can be set here, so a piece cannot be pushed back to NotCrafted
    // or NotEarned.
    if (targetState != State::NotPlaced && targetState != State::Placed)
        return;
    const Data* data = currBtn ? currBtn->GetData() : nullptr;
    // A null button or null data finds no handler, so past the next check both are known to be
    // set.
    auto* handler = HandlerOf(data);
    if (!handler)
        return;
    handler->ToggleActive(data, targetState == State::Placed);
    const auto category = data->Category();
    // Furniture and pets do not exclude one another, so only the clicked entry and its stored
    // state change.
    if (category == FurnitureCategory::Furniture || category == FurnitureCategory::Pet) {
        currBtn->Initialize(this, data, targetState);
        StoreState(data, targetState);
    } else {
        // The entries' own flags, not the hierarchy's: the crafted popup places a piece while the menu is
        // hidden, and the other pieces of the category must still be unplaced then.
        for (auto& entry : furnitureBtnInstanceList) {
            // Hidden entries may still carry pieces of an earlier tab, and those must keep their
            // states.
            if (!entry || !entry->GetGameObject()->ActiveSelf())
                continue;
            const State shown = entry->GetState();
            if (shown != State::NotPlaced && shown != State::Placed)
                continue;
            // Placing the second of three walls in the states Placed, NotPlaced and NotCrafted
            // gives NotPlaced, Placed and NotCrafted: the third was skipped above because it is
            // not crafted yet.
            const State next = entry->GetData()->IsSame(data) ? State::Placed : State::NotPlaced;
            entry->Initialize(this, entry->GetData(), next);
            StoreState(entry->GetData(), next);
        }
    }
    MoveCameraTo(handler);
    if (const auto* sfx = targetState == State::Placed ? placedSfx : unplacedSfx)
        sfx->PlayOneShot();
}

void CraftSystem::OnClickClose() {
    if (!craftMenu || !craftMenu->ActiveSelf())
        return;
    // The preview has to end while the open flag is still true, since TogglePreview returns at
    // once when it is false.
    TogglePreview(currentFocused.Get(), false);
    if (isCraftMenuOpen)
        isCraftMenuOpen->SetValue(false);
    if (auto* house = Saves::Get<SaveDataHolder_House>())
        house->SetDirty();
    auto seq = ::Tween::Sequence::Create();
    seq.SetLink(GetGameObject());
    // The effects are joined, so they run side by side.
    for (auto& move : moves)
        if (move)
            seq.Join(move->EffectOut());
    // The menu is hidden only when the effects are done; hiding it earlier would cut them off from
    // view.
    seq.OnComplete(Engine::BindLambda(this, [](CraftSystem* self) {
        if (self->craftMenu)
            self->craftMenu->SetActive(false);
        self->CompleteEntryAnims();
    }));
    // The camera starts back at once, alongside the closing effects.
    if (cameraHandler) {
        cameraHandler->DoZoomPrev();
        cameraHandler->DoMoveDefault();
    }
}

void CraftSystem::StartCraft(FurnitureButton* btn) {
    if (!btn || !btn->GetData() || (isPaused && isPaused->Value()))
        return;
    auto* house = Saves::Get<SaveDataHolder_House>();
    if (!house)
        return;
    // The preview is ended directly, so this works whatever the open flag says, and the focus is
    // cleared by hand to match.
    if (currentFocused) {
        Internal_TogglePreview(currentFocused.Get(), false);
        currentFocused = Engine::Ref<FurnitureButton>();
    }
    // The save is told of the craft before any step is shown; the steps that follow only present
    // it.
    house->CraftFurniture(btn->GetData()->NameKey());
    CraftSteps(Engine::Ref<FurnitureButton>(btn));
}

// Chains cut-scene, story, popup and hearts. The steps are built last first because each one
// captures its successor by value. They hold references instead of plain pointers since they can
// run long after this call, and they check those before use. A step whose component is missing
// passes straight on to the next.
void CraftSystem::CraftSteps(Engine::Ref<FurnitureButton> btn) {
    Engine::Ref<CraftSystem> self(this);
    auto toHearts = [self, btn] {
        if (!self)
            return;
        // Brings back the menu that onOpen hid.
        if (self->craftMenu)
            self->craftMenu->SetActive(true);
        self->RewardHearts(btn.Get());
    };
    auto toPopup = [self, btn, toHearts] {
        if (self && self->earnPopup && btn)
            self->earnPopup->Open(btn.Get(), toHearts);
        else
            toHearts();
    };
    auto toStory = [self, btn, toPopup] {
        if (self && self->dialogue && btn)
            self->dialogue->Open(btn->GetData(), toPopup);
        else
            toPopup();
    };
    auto onOpen = [self, btn] {
        if (!self)
            return;
        if (self->craftMenu)
            self->craftMenu->SetActive(false);
        // The entry already shows the piece as crafted when the menu returns.
        if (btn)
            btn->Initialize(self.Get(), btn->GetData(), State::NotPlaced);
    };
    // The cut-scene is handed both callbacks. Without one they run here, in the same order.
    if (cartoon) {
        cartoon->Open(onOpen, toStory);
        return;
    }
    onOpen();
    toStory();
}

void CraftSystem::RewardHearts(FurnitureButton* btn) {
    if (!btn)
        return;
    // The callbacks carry their own copies of the transform reference and the range, so they do
    // not need this component when they run.
    Engine::Ref<Engine::Transform> from(btn->GetTransform());
    const float range = energyRange;
    // Not tied to an object: the hearts are spawned even when the menu closes meanwhile.
    auto seq = ::Tween::Sequence::Create();
    for (int i = 0; i < energyCount; ++i) {
        // Each time counts from the start of the sequence, not from the previous heart. With a
        // count of 5 and delays of 0.1 to 0.5, five hearts appear at unrelated moments within that
        // span. A count of zero or less gives none.
        const float t = Engine::Random::Range(energyDelay.x, energyDelay.y);
        seq.InsertCallback(t, [from, range] {
            auto* handler = HintEnergy::HintEnergyHandler::Instance();
            // If the entry is gone or there is no handler when the time comes, that heart is
            // skipped.
            if (!from || !handler)
                return;
            const Engine::Vector3 r = Engine::Random::InsideUnitSphere();
            // The depth is dropped so the hearts spread in a plane. With a range of 2, a random
            // point (0.5, -0.25, 0.8) becomes the offset (1, -0.5, 0).
            handler->OnGainAbsPos(from->Position() + Engine::Vector3{r.x * range, r.y * range, 0.0f});
        });
    }
}

void CraftSystem::Test() {
    if (furnitureBtnInstanceList.size() > 2)
        RewardHearts(furnitureBtnInstanceList[2].Get());
}

} // namespace Tovrin::Core::DuredeHouse::Craft
