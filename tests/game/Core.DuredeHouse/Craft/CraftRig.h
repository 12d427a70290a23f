/*
 * Lets a craft test set up its scene in a few calls and look at the outcome. A test makes pieces,
 * each saved in the state it needs, puts handlers over them if wanted, and then calls Build, which
 * gives the menu the pieces made so far. Popups and hearts are added by tests that use them. After
 * that the test drives the menu through the public pointers and reads the save, the visible
 * entries and the flying hearts through the query methods. The scene objects point back to the
 * flags and the state looks kept here, so a change to those is shared by the whole scene.
 */
#pragma once

// The craft menu built in code over the real save holders: pieces, fake scene handlers that record what
// the menu asks of them, the entry template, a camera rig, and (on request) the popups and the hearts.

#include <memory>
#include <string>
#include <vector>

#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "framework/Runtime/Module.UI.Popup/Layer/LayerPopup_Modal.h"
#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"
#include "framework/Runtime/Utility/CustomButton.h"
#include "framework/Runtime/Utility/Pooling/SimplePool_RectTransform.h"
#include "game/Module.SaveLoad/HolderTestWorld.h"
#include "game/Scripts/Core.DuredeHouse/Cam/HouseCameraHandler.h"
#include "game/Scripts/Core.DuredeHouse/Craft/CraftSystem.h"
#include "game/Scripts/Core.DuredeHouse/Craft/FurnitureButton.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureStateOption.h"
#include "game/Scripts/Core.DuredeHouse/Craft/SubComp/CraftCartoon.h"
#include "game/Scripts/Core.DuredeHouse/Craft/SubComp/CraftEarnPopup.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureHandler.h"
#include "game/Scripts/Core.DuredeHouse/HintEnergy/HintEnergyBar.h"
#include "game/Scripts/Core.DuredeHouse/HintEnergy/HintEnergyHandler.h"
#include "game/Scripts/Core.DuredeHouse/HintEnergy/Particle/HeartParticle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace CraftTest {

using namespace Tovrin::Core::DuredeHouse;
using Craft::CraftSystem;
using Craft::FurnitureButton;
using Craft::Enum::FurnitureCategory;
using Craft::Enum::FurnitureState;
using Craft::Scriptable::SO_FurnitureData;
using Craft::Scriptable::SO_FurnitureStateOption;

/// A scene handler of one category that records the menu's calls.
struct FakeHandler : Furniture::FurnitureHandler {
    // The pieces this handler answers for; the menu finds the right handler through IsSameData.
    std::vector<const Data*> pieces;
    // The piece whose preview is on at the moment, or null if there is none.
    const Data* previewed = nullptr;
    // The calls to ToggleActive in the order they came, repeated ones included, so a test can
    // check the sequence as well as the result.
    std::vector<std::pair<const Data*, bool>> activations;

    Furniture::FurnitureBrain* Brain() const override { return nullptr; }
    // Membership is decided by IsSame, not by comparing pointers. A handler without pieces matches
    // nothing.
    bool IsSameData(const Data* other) const override {
        for (const Data* p : pieces)
            if (p->IsSame(other))
                return true;
        return false;
    }
    bool Initialize() override { return true; }
    // Switching a preview off counts only for the piece being previewed. If B is switched on and A
    // is switched off after it, B stays recorded, so the order in which the menu changes previews
    // does not matter here.
    void TogglePreview(const Data* target, bool enable) override {
        if (enable)
            previewed = target;
        else if (previewed == target)
            previewed = nullptr;
    }
    void ToggleActive(const Data* target, bool enable) override { activations.emplace_back(target, enable); }
};

class CraftRig {
public:
    // The saves have to be started before Piece or Store is used, because both write to the house
    // save.
    CraftRig() {
        w.StartSaves();
        // The looks differ enough to tell the states apart in a test. NotPlaced and Placed share
        // the order 2 and the full alpha, so between them the check mark and the state key make
        // the difference.
        looks.option.Set(FurnitureState::NotEarned, Look(0, 0.4f, false, "State_NotEarned"));
        looks.option.Set(FurnitureState::NotCrafted, Look(1, 0.8f, false, "State_NotCrafted"));
        looks.option.Set(FurnitureState::NotPlaced, Look(2, 1.0f, false, "State_NotPlaced"));
        looks.option.Set(FurnitureState::Placed, Look(2, 1.0f, true, "State_Placed"));
        looks.craftModalOpenOption.title = "Craft?";
        looks.craftModalOpenOption.ok = "Yes";
        looks.craftModalOpenOption.ng = "No";
    }

    static SO_FurnitureStateOption::Data Look(int order, float alpha, bool check, const char* key) {
        SO_FurnitureStateOption::Data d;
        d.sortingOrder = order;
        d.alpha = alpha;
        d.checkmarkEnabled = check;
        d.stateKey = key;
        // The alpha is reused as the red part, so the outline changes with the state too: 0.4, 0.8
        // and 1.0 for the values above.
        d.outlineColor = {alpha, 0.5f, 0.5f, 1.0f};
        return d;
    }

    /// A piece of `category`; stored in the house save as `state` unless none.
    const SO_FurnitureData* Piece(const std::string& key, FurnitureCategory category, int order = 0,
                                  std::optional<FurnitureState> state = std::nullopt, bool builtIn = false) {
        auto d = std::make_unique<SO_FurnitureData>();
        // The key serves as both the object's name and its name key. The save finds pieces by the
        // name key, so two pieces of one rig must not share a key.
        d->SetName(key);
        d->SetNameKey(key);
        d->SetEarnMethodKey("Earn_" + key);
        // The number made so far plus one: the first piece gets 1, the second 2, so hashes differ
        // within a rig and none is 0.
        d->SetHash(static_cast<int>(pieces_.size()) + 1);
        d->SetCategory(category);
        d->SetSortingOrder(order);
        d->SetIsBuiltIn(builtIn);
        pieces_.push_back(std::move(d));
        // The pointer stays valid when more pieces are added, because the vector moves its
        // unique_ptrs and not the pieces they own.
        const SO_FurnitureData* piece = pieces_.back().get();
        if (state)
            Store(*piece, *state);
        return piece;
    }

    // Takes the piece through the same steps as the game's save and stops at the wanted one.
    // NotEarned writes nothing, NotCrafted stops after earning, and the two crafted states go on
    // through crafting to the toggle. Earning has to come before crafting, and crafting before the
    // state is set.
    void Store(const SO_FurnitureData& piece, FurnitureState state) {
        if (state == FurnitureState::NotEarned)
            return;
        w.house->EarnFurniture(piece.NameKey());
        if (state == FurnitureState::NotCrafted)
            return;
        w.house->CraftFurniture(piece.NameKey());
        // Sets NotPlaced or Placed explicitly, so the result does not depend on the state that
        // crafting leaves behind.
        w.house->ToggleFurnitureState(piece.NameKey(), state);
    }

    // Reads the save rather than the menu, so a test can tell a change that was stored from one
    // that merely shows.
    std::optional<FurnitureState> Stored(const SO_FurnitureData* piece) const {
        return w.house->GetFurnitureState(piece->NameKey());
    }

    /// A handler for these pieces at `at`.
    FakeHandler* Handler(std::vector<const SO_FurnitureData*> of, Engine::Vector3 at) {
        // The running number gives each handler's object a name of its own.
        auto* go = Engine::GameObject::Create("Handler" + std::to_string(handlers.size()));
        go->GetTransform()->SetPosition(at);
        auto* h = go->AddComponent<FakeHandler>();
        h->pieces = std::move(of);
        // The scene object owns the component; this list is there for tests that want to look at a
        // handler later.
        handlers.push_back(h);
        return h;
    }

    /// The menu over every piece made so far, closed, as the scene starts it.
    CraftSystem* Build() {
        auto* camObject = Engine::GameObject::Create("Camera");
        camera = camObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        auto* rig = Engine::GameObject::Create("Rig");
        cam = rig->AddComponent<Cam::HouseCameraHandler>();
        cam->cam = camera;
        // The camera handler moves the object it sits on.
        cam->handle = rig->GetTransform();

        auto* root = Engine::GameObject::Create("Craft");
        menu = Engine::GameObject::Create("Menu", root);
        list = Engine::GameObject::Create("List", menu);
        list->AddComponent<Engine::UI::RectTransform>();
        auto* templates = Engine::GameObject::Create("Templates", root);
        // Switched off before the template is made under it, so the template does not become
        // active while its fields are still unset. It hangs under the root and not under the list,
        // so Shown does not count it.
        templates->SetActive(false);
        entryTemplate = MakeEntry(templates);

        system = root->AddComponent<CraftSystem>();
        system->isPaused = &craftPaused;
        system->isCraftMenuOpen = &menuOpen;
        system->craftMenu = menu;
        system->cameraHandler = cam;
        system->camMoveOffset = {0.0f, 1.0f, 0.0f};
        // Copies the pieces as they are now. One made after Build does not get into the menu's
        // list.
        for (const auto& p : pieces_)
            system->furnitureDataList.push_back(p.get());
        system->furnitureBtnTemplate = entryTemplate;
        system->furnitureBtnParent = list->GetTransform();
        // Lets the scene start up. The fields above have to be set before this frame, because the
        // menu begins to work with them.
        w.world.StepFrames(1);
        return system;
    }

    // Builds the entry with its parts on one object, except for the check mark and the state
    // label, which are children and can be switched or written separately.
    FurnitureButton* MakeEntry(Engine::GameObject* parent) {
        auto* go = Engine::GameObject::Create("Entry", parent);
        go->AddComponent<Engine::UI::RectTransform>();
        auto* entry = go->AddComponent<FurnitureButton>();
        entry->btn = go->AddComponent<Brasko::Utility::CustomButton>();
        entry->group = go->AddComponent<Engine::UI::CanvasGroup>();
        entry->outlineImg = go->AddComponent<Engine::UI::Image>();
        entry->checkMark = Engine::GameObject::Create("Check", go);
        auto* state = Engine::GameObject::Create("State", go);
        state->AddComponent<Engine::UI::Label>();
        entry->stateLabel = state->AddComponent<Brasko::Module::Localization::Helper::LocalizedLabel>();
        // Points to the rig's own table, so a test that changes a look there changes it for the
        // entries too.
        entry->stateOption = &looks;
        return entry;
    }

    /// The entries that show, in list order.
    std::vector<FurnitureButton*> Shown() const {
        // Walks the children in their order under the list, skips those without an entry
        // component, and tests the child's own active flag. Entries therefore still count when the
        // menu around them is hidden.
        std::vector<FurnitureButton*> out;
        for (int i = 0; i < list->ChildCount(); ++i)
            if (auto* e = list->GetChild(i)->GetComponent<FurnitureButton>();
                e && list->GetChild(i)->ActiveSelf())
                out.push_back(e);
        return out;
    }
    // Searches the visible entries, so the result is null for a piece that was filtered out as
    // well as for one that is not in the menu.
    FurnitureButton* EntryOf(const SO_FurnitureData* piece) const {
        for (auto* e : Shown())
            if (e->GetData() == piece)
                return e;
        return nullptr;
    }

    /// The popups with their modal (needed for the craft confirmation).
    void AddPopups() {
        auto* canvas = Engine::GameObject::Create("PopupCanvas");
        auto* dim = Engine::GameObject::Create("Dim", canvas);
        auto* modalObject = Engine::GameObject::Create("Modal", canvas);
        modal = modalObject->AddComponent<Brasko::Module::UI::Popup::Layer::LayerPopup_Modal>();
        popups =
            Engine::GameObject::Create("Popups")->AddComponent<Brasko::Module::UI::Popup::PopupSingleton>();
        // A flag separate from craftPaused, so that opening a modal is not mistaken for a running
        // craft.
        popups->isPaused = &popupPaused;
        popups->canvas = canvas;
        popups->dim = dim->GetTransform();
        popups->modalPopup = modal;
        // Gives the popups one frame to start up, so that an entry may be clicked right after this
        // call.
        w.world.StepFrames(1);
    }

    /// A bar and `poolSize` hearts aimed at it, under one canvas.
    void AddHearts(int poolSize) {
        auto* canvasObject = Engine::GameObject::Create("HeartCanvas");
        canvasObject->SetActive(false); // wakes once wired, as scene data would
        canvasObject->AddComponent<Engine::UI::RectTransform>();
        auto* barObject = Engine::GameObject::Create("Bar", canvasObject);
        barObject->AddComponent<Engine::UI::RectTransform>();
        auto* icon = Engine::GameObject::Create("Icon", barObject);
        iconRect = icon->AddComponent<Engine::UI::RectTransform>();
        iconRect->SetPosition({8.0f, 4.0f, 0.0f});
        auto* number = Engine::GameObject::Create("Number", barObject);
        bar = barObject->AddComponent<HintEnergy::HintEnergyBar>();
        bar->energyImg = iconRect;
        bar->uiText = number->AddComponent<Engine::UI::Label>();
        auto* poolObject = Engine::GameObject::Create("Pool", canvasObject);
        auto* pool = poolObject->AddComponent<Brasko::Utility::Pooling::SimplePool_RectTransform>();
        // The hearts start inactive, so ActiveHearts gives 0 until the first one is sent out. A
        // craft needs a pool at least as large as its number of hearts to show them together.
        for (int i = 0; i < poolSize; ++i) {
            auto* heartObject = Engine::GameObject::Create("Heart", poolObject);
            heartObject->SetActive(false);
            auto* rect = heartObject->AddComponent<Engine::UI::RectTransform>();
            auto* heart = heartObject->AddComponent<HintEnergy::Particle::HeartParticle>();
            heart->target = iconRect;
            heart->energyBar = bar;
            // The tests that watch the hearts base their waits on this half second; a longer value
            // would need longer waits.
            heart->duration = 0.5f;
            pool->objects.emplace_back(rect);
        }
        hearts = canvasObject->AddComponent<HintEnergy::HintEnergyHandler>();
        hearts->pool = pool;
        canvasObject->SetActive(true);
    }

    // Counts the pool's hearts that are switched on. AddHearts must have been called before, since
    // the handler pointer is null until then.
    int ActiveHearts() const {
        int n = 0;
        for (const auto& h : hearts->pool->objects)
            n += h->GetGameObject()->ActiveSelf() ? 1 : 0;
        return n;
    }

    // What the scene objects point to outlives the world that destroys them.
    Shared::BoolVariable craftPaused, menuOpen, popupPaused;
    // Declared ahead of the world and so destroyed after it, because the entries point to this
    // table.
    SO_FurnitureStateOption looks;
    HolderTesting::HolderTestWorld w;
    std::vector<FakeHandler*> handlers;
    // Null until Build has run, like the other pointers down to the system.
    Engine::Camera* camera = nullptr;
    Cam::HouseCameraHandler* cam = nullptr;
    Engine::GameObject* menu = nullptr;
    Engine::GameObject* list = nullptr;
    FurnitureButton* entryTemplate = nullptr;
    CraftSystem* system = nullptr;
    // This and the popups pointer are null until AddPopups is called; a test without a
    // confirmation leaves them so.
    Brasko::Module::UI::Popup::Layer::LayerPopup_Modal* modal = nullptr;
    Brasko::Module::UI::Popup::PopupSingleton* popups = nullptr;
    // This, the handler and the icon are set by AddHearts.
    HintEnergy::HintEnergyBar* bar = nullptr;
    HintEnergy::HintEnergyHandler* hearts = nullptr;
    Engine::UI::RectTransform* iconRect = nullptr;

private:
    // Owns the pieces. Its size also supplies the next hash, so pieces must not be removed while
    // more are being made.
    std::vector<std::unique_ptr<SO_FurnitureData>> pieces_;
};

} // namespace CraftTest
