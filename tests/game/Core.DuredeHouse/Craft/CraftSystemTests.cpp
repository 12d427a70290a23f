/*
 * Drives the crafting menu and its category tabs through a CraftRig, which supplies the pieces,
 * their handlers and the saved states. The menu tests register pieces and handlers first, then
 * call Build, open the menu and act on entries looked up by piece. Results are read from the entry
 * and from the save, because the two have to agree after a placement. The tab tests wire the
 * category components by hand and check which tabs appear and how a tab looks when on or off.
 * Tests whose cases need different saved states build a new rig inside the loop, so nothing
 * carries over.
 */
#include <gtest/gtest.h>

#include "CraftRig.h"
#include "framework/Runtime/Module.UI.Toggle/ToggleBtnGroup.h"
#include "game/Scripts/Core.DuredeHouse/Craft/CraftCategoryBtn.h"
#include "game/Scripts/Core.DuredeHouse/Craft/CraftCategoryManager.h"

using namespace CraftTest;

namespace {

// States sort as NotPlaced, Placed, NotCrafted, NotEarned, and within one state the larger number
// given to Piece comes first: Bed with 3 stands before Chair with 1, both being Placed. State
// outranks the number, so Lamp comes last in spite of its 9.
TEST(CraftMenu, ListsEveryPieceOfTheTabInStateThenPieceOrderWithItsStateLook) {
    CraftRig rig;
    auto* unearned = rig.Piece("Lamp", FurnitureCategory::Furniture, 9);
    auto* uncrafted = rig.Piece("Rug", FurnitureCategory::Furniture, 1, FurnitureState::NotCrafted);
    auto* placedLow = rig.Piece("Chair", FurnitureCategory::Furniture, 1, FurnitureState::Placed);
    auto* spare = rig.Piece("Shelf", FurnitureCategory::Furniture, 5, FurnitureState::NotPlaced);
    // Has no stored state but is built in, so it must be treated as Placed, unlike Lamp, which
    // also has none and counts as NotEarned.
    auto* builtIn = rig.Piece("Bed", FurnitureCategory::Furniture, 3, std::nullopt, true);
    // Belongs to another tab and must be absent from the list; without it the size check could not
    // show that the menu filters by category.
    rig.Piece("Wallpaper", FurnitureCategory::Wall, 0, FurnitureState::Placed);
    rig.Build()->OnClickOpen();

    EXPECT_TRUE(rig.menu->ActiveSelf());
    EXPECT_TRUE(rig.menuOpen.Value());
    const std::vector<const SO_FurnitureData*> order = {spare, builtIn, placedLow, uncrafted, unearned};
    const auto shown = rig.Shown();
    // Must stop the test on a mismatch, since the loop below indexes shown by the positions of
    // order.
    ASSERT_EQ(shown.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(shown[i]->GetData(), order[i]) << "place " << i;

    struct Case {
        const SO_FurnitureData* piece;
        FurnitureState state;
        float alpha;
        bool check;
        bool clickable;
        std::string stateKey;
    };
    // Only the unearned piece is unclickable, and its label key is built from its own name (Lamp
    // gives Earn_Lamp); the other states share one key per state.
    const Case cases[] = {
        {unearned, FurnitureState::NotEarned, 0.4f, false, false, "Earn_Lamp"},
        {uncrafted, FurnitureState::NotCrafted, 0.8f, false, true, "State_NotCrafted"},
        {spare, FurnitureState::NotPlaced, 1.0f, false, true, "State_NotPlaced"},
        {placedLow, FurnitureState::Placed, 1.0f, true, true, "State_Placed"},
        {builtIn, FurnitureState::Placed, 1.0f, true, true, "State_Placed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.piece->NameKey());
        auto* e = rig.EntryOf(c.piece);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GetState(), c.state);
        EXPECT_FLOAT_EQ(e->group->Alpha(), c.alpha);
        EXPECT_EQ(e->checkMark->ActiveSelf(), c.check);
        EXPECT_EQ(e->btn->IsEnabled(), c.clickable);
        EXPECT_EQ(e->stateLabel->key, c.stateKey);
        // The outline's red channel has to carry the same number as the group's alpha, for example
        // 0.8 for the uncrafted rug.
        EXPECT_EQ(e->outlineImg->GetColor().r, c.alpha);
    }
}

TEST(CraftMenu, ReusesItsEntriesAcrossTabsAndLeavesTheExtraOnesHidden) {
    CraftRig rig;
    for (int i = 0; i < 3; ++i)
        rig.Piece("Prop" + std::to_string(i), FurnitureCategory::Furniture, i, FurnitureState::NotPlaced);
    auto* wall = rig.Piece("Wall", FurnitureCategory::Wall, 0, FurnitureState::Placed);
    auto* system = rig.Build();
    system->OnClickOpen();
    // Three furniture pieces create three entries. The Wall tab needs one, so one is reused and
    // two are hidden, and the count must still be 3.
    ASSERT_EQ(rig.list->ChildCount(), 3);
    system->OnCategoryChanged(static_cast<int>(FurnitureCategory::Wall));
    EXPECT_EQ(rig.list->ChildCount(), 3);
    ASSERT_EQ(rig.Shown().size(), 1u);
    EXPECT_EQ(rig.Shown()[0]->GetData(), wall);
    // No Pet piece exists, so the entry that showed the wall piece must be hidden too.
    system->OnCategoryChanged(static_cast<int>(FurnitureCategory::Pet));
    EXPECT_TRUE(rig.Shown().empty());
}

TEST(CraftMenu, FocusPreviewsTheCraftedPieceAndMovesTheCameraToIt) {
    CraftRig rig;
    auto* a = rig.Piece("A", FurnitureCategory::Furniture, 2, FurnitureState::Placed);
    auto* b = rig.Piece("B", FurnitureCategory::Furniture, 1, FurnitureState::NotPlaced);
    auto* c = rig.Piece("C", FurnitureCategory::Furniture, 0, FurnitureState::NotCrafted);
    // Each piece gets its own handler at a different position, so both the preview and the camera
    // target reveal which handler was used.
    auto* ha = rig.Handler({a}, {-3.0f, 0.0f, 0.0f});
    auto* hb = rig.Handler({b}, {2.0f, 1.0f, 0.0f});
    auto* hc = rig.Handler({c}, {4.0f, 0.0f, 0.0f});
    auto* system = rig.Build();

    system->OnClickOpen();
    rig.EntryOf(a)->OnFocus(true);
    EXPECT_EQ(ha->previewed, a);
    EXPECT_FLOAT_EQ(rig.cam->CurrentDestination().x, -3.0f);
    // The camera aims one unit above the handler: y 0 gives 1 here, and y 1 gives 2 for the next
    // piece.
    EXPECT_FLOAT_EQ(rig.cam->CurrentDestination().y, 1.0f);

    rig.EntryOf(b)->OnFocus(true);
    // Moving the focus has to clear the old handler's preview, or two pieces would be previewed at
    // once.
    EXPECT_EQ(ha->previewed, nullptr);
    EXPECT_EQ(hb->previewed, b);
    EXPECT_FLOAT_EQ(rig.cam->CurrentDestination().x, 2.0f);
    EXPECT_FLOAT_EQ(rig.cam->CurrentDestination().y, 2.0f);
    EXPECT_EQ(system->currentFocused.Get(), rig.EntryOf(b));

    // An uncrafted piece shows nothing and keeps the camera where it is.
    rig.EntryOf(c)->OnFocus(true);
    EXPECT_EQ(hc->previewed, nullptr);
    EXPECT_EQ(hb->previewed, b);

    // Closing must drop the preview and the focused entry. A late focus event on an entry of the
    // closed menu must then not start a new preview.
    system->OnClickClose();
    EXPECT_EQ(hb->previewed, nullptr);
    EXPECT_FALSE(system->currentFocused);
    EXPECT_FALSE(rig.menuOpen.Value());
    rig.EntryOf(a)->OnFocus(true);
    EXPECT_EQ(ha->previewed, nullptr);
}

TEST(CraftMenu, PlacingAndUnplacingAPropChangesOnlyThatPieceAndItsSave) {
    CraftRig rig;
    auto* chair = rig.Piece("Chair", FurnitureCategory::Furniture, 0, FurnitureState::NotPlaced);
    auto* table = rig.Piece("Table", FurnitureCategory::Furniture, 0, FurnitureState::Placed);
    // Both pieces share one handler, so the test would notice if placing the chair also touched
    // the table, which is in the same category and already placed.
    auto* handler = rig.Handler({chair, table}, {});
    rig.Build()->OnClickOpen();

    rig.EntryOf(chair)->OnClick();
    EXPECT_EQ(rig.EntryOf(chair)->GetState(), FurnitureState::Placed);
    EXPECT_EQ(rig.Stored(chair), FurnitureState::Placed);
    EXPECT_EQ(rig.Stored(table), FurnitureState::Placed);
    rig.EntryOf(chair)->OnClick();
    EXPECT_EQ(rig.Stored(chair), FurnitureState::NotPlaced);
    const std::vector<std::pair<const SO_FurnitureData*, bool>> calls = {{chair, true}, {chair, false}};
    // Comparing the whole list proves that the two clicks caused exactly one activation and one
    // deactivation, both for the chair and none for the table.
    EXPECT_EQ(handler->activations, calls);
    EXPECT_TRUE(rig.w.house->IsDirty());
}

// For a Wall piece, placing one unplaces the other, and a request to unplace the current one is
// refused, so the category keeps a placed piece. The uncrafted piece must not be changed by the
// swap to NotPlaced, which would amount to crafting it for free.
TEST(CraftMenu, AnExclusivePieceReplacesTheOtherOfItsCategoryAndCannotBeUnplaced) {
    struct Case {
        const char* what;
        bool clickOld;
        bool menuHidden;
    };
    // The crafted popup places a piece while the menu's object is hidden: the old piece must still be
    // unplaced then.
    const Case cases[] = {
        {"place the new wallpaper", false, false},
        {"click the placed wallpaper", true, false},
        {"place while the menu is hidden", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CraftRig rig;
        auto* old = rig.Piece("Stripes", FurnitureCategory::Wall, 0, FurnitureState::Placed);
        auto* fresh = rig.Piece("Dots", FurnitureCategory::Wall, 0, FurnitureState::NotPlaced);
        auto* uncrafted = rig.Piece("Waves", FurnitureCategory::Wall, 0, FurnitureState::NotCrafted);
        rig.Handler({old, fresh, uncrafted}, {});
        auto* system = rig.Build();
        system->OnClickOpen();
        system->OnCategoryChanged(static_cast<int>(FurnitureCategory::Wall));
        // Looked up while the menu is still visible, because the last case hides it before
        // placing.
        auto* target = rig.EntryOf(c.clickOld ? old : fresh);
        if (c.menuHidden)
            rig.menu->SetActive(false);
        // Calls the placement directly instead of clicking, so the same line can ask for either
        // state and can run with the menu hidden.
        system->PlaceFurniture(target, c.clickOld ? FurnitureState::NotPlaced : FurnitureState::Placed);
        EXPECT_EQ(rig.Stored(old), c.clickOld ? FurnitureState::Placed : FurnitureState::NotPlaced);
        EXPECT_EQ(rig.Stored(fresh), c.clickOld ? FurnitureState::NotPlaced : FurnitureState::Placed);
        EXPECT_EQ(rig.Stored(uncrafted), FurnitureState::NotCrafted);
        // The entries are compared after the menu is visible again, so an entry that changed state
        // while hidden must also show the saved state.
        rig.menu->SetActive(true);
        EXPECT_EQ(rig.EntryOf(old)->GetState(), *rig.Stored(old));
        EXPECT_EQ(rig.EntryOf(fresh)->GetState(), *rig.Stored(fresh));
    }
}

TEST(CraftMenu, APieceWithoutAHandlerIsListedButNeitherPreviewedNorPlaced) {
    CraftRig rig;
    auto* orphan = rig.Piece("Orphan", FurnitureCategory::Furniture, 0, FurnitureState::NotPlaced);
    auto* system = rig.Build();
    system->OnClickOpen();
    ASSERT_NE(rig.EntryOf(orphan), nullptr);
    // With no handler to show the piece, the click must leave both the save and the entry at
    // NotPlaced; otherwise the save would claim a piece that is nowhere in the room.
    rig.EntryOf(orphan)->OnClick();
    EXPECT_EQ(rig.Stored(orphan), FurnitureState::NotPlaced);
    EXPECT_EQ(rig.EntryOf(orphan)->GetState(), FurnitureState::NotPlaced);
}

TEST(CraftMenu, ClosingWritesThePlacementsAndHidesTheMenuOnceItsPanelsHaveLeft) {
    CraftRig rig;
    auto* chair = rig.Piece("Chair", FurnitureCategory::Furniture, 0, FurnitureState::NotPlaced);
    rig.Handler({chair}, {});
    auto* system = rig.Build();
    system->OnClickOpen();
    // Gets the setup's pending writes out of the way first, so the placement read back after the
    // restart comes from the click and the close.
    rig.w.FlushWrites();
    rig.EntryOf(chair)->OnClick();
    system->OnClickClose();
    rig.w.world.StepFrames(2);
    EXPECT_FALSE(rig.menu->ActiveSelf());
    // Reloads the saves, so the check below reads stored data and not the state still held in
    // memory.
    rig.w.RestartSaves();
    EXPECT_EQ(rig.w.house->GetFurnitureState("Chair"), FurnitureState::Placed);
}

// A tab shows as soon as one listed piece has a stored state; NotCrafted is enough. The skin and
// pet tabs are decided separately.
TEST(CraftTabs, SkinAndPetTabsShowOnceOneOfTheirPiecesIsEarned) {
    struct Case {
        const char* what;
        std::optional<FurnitureState> skin, pet;
        bool skinShown, petShown;
    };
    const Case cases[] = {
        {"nothing earned", std::nullopt, std::nullopt, false, false},
        {"a skin earned", FurnitureState::NotCrafted, std::nullopt, true, false},
        {"a pet placed", std::nullopt, FurnitureState::Placed, false, true},
        {"both crafted", FurnitureState::NotPlaced, FurnitureState::NotPlaced, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CraftRig rig;
        auto* skin = rig.Piece("Skin", FurnitureCategory::Skin, 0, c.skin);
        // Stays unearned and is put first in the skin list, so a manager that looked at the first
        // piece alone would fail the second case.
        auto* otherSkin = rig.Piece("Skin2", FurnitureCategory::Skin);
        auto* pet = rig.Piece("Pet", FurnitureCategory::Pet, 0, c.pet);
        auto* tabs = Engine::GameObject::Create("Tabs");
        // Kept inactive until the fields are assigned, so the manager does not start with an empty
        // setup; SetActive(true) below sets it going.
        tabs->SetActive(false);
        auto* group = tabs->AddComponent<Brasko::Module::UI::Toggle::ToggleBtnGroup>();
        auto* skinTab = Engine::GameObject::Create("SkinTab", tabs);
        auto* petTab = Engine::GameObject::Create("PetTab", tabs);
        auto* manager = tabs->AddComponent<Craft::CraftCategoryManager>();
        manager->btnGroup = group;
        manager->skinCategory = skinTab;
        manager->skinActiveFurnitureList = {otherSkin, skin};
        manager->petCategory = petTab;
        manager->petActiveFurnitureList = {pet};
        tabs->SetActive(true);
        EXPECT_EQ(skinTab->ActiveSelf(), c.skinShown);
        EXPECT_EQ(petTab->ActiveSelf(), c.petShown);
    }
}

TEST(CraftTabs, AnOffTabSinksAndTurnsGreyAndAnOnTabComesBack) {
    CraftRig rig;
    auto* tabObject = Engine::GameObject::Create("Tab");
    auto* tab = tabObject->AddComponent<Craft::CraftCategoryBtn>();
    tab->rt = tabObject->AddComponent<Engine::UI::RectTransform>();
    tab->background = tabObject->AddComponent<Engine::UI::Image>();
    // Starts in the off state without a button group, which the tab has to accept.
    tab->Initialize(nullptr, false);
    // Gives the change of position and colour time to finish before the end values are compared: 4
    // units down and half grey when off, back to 0 and full brightness when on.
    rig.w.world.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(tab->rt->AnchoredPosition().y, -4.0f);
    EXPECT_FLOAT_EQ(tab->background->GetColor().r, 0.5f);
    tab->Toggle(true);
    rig.w.world.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(tab->rt->AnchoredPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(tab->background->GetColor().r, 1.0f);
}

} // namespace
