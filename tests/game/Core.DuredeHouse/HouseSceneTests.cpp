// The shipped house scene, entered from a save with three cats and two pieces of furniture, and played
// through the input system as a player would: the pointer picks a cat, drags it over the floor and lets
// it go; the wheel zooms.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "framework/Runtime/Module.Localization/LocalizationSingleton.h"
#include "game/Module.SaveLoad/HolderTestWorld.h"
#include "game/Scripts/Core.DuredeHouse/Architecture/HouseStory.h"
#include "game/Scripts/Core.DuredeHouse/Cam/HouseCameraHandler.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/CatBrain.h"
#include "game/Scripts/Core.DuredeHouse/Craft/CraftSystem.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureState.h"
#include "game/Scripts/Core.DuredeHouse/Craft/FurnitureButton.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureStory.h"
#include "game/Scripts/Core.DuredeHouse/Craft/SubComp/CraftDialogue.h"
#include "game/Scripts/Core.DuredeHouse/Craft/SubComp/CraftEarnPopup.h"
#include "game/Scripts/Core.DuredeHouse/DuredeHouseHandler.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureBrain.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Handler/FurnitureHandler_Frame.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Handler/FurnitureHandler_Prop.h"
#include "game/Scripts/Core.DuredeHouse/ScreenPicker/PickerHandle.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "game/Scripts/Module.Tooltip/Architecture/SO_Tooltip.h"
#include "game/Scripts/Module.Tooltip/TooltipSingleton.h"
#include "platform/data/Assets.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/Texture2D.h"
#include "platform/shared/Variable.h"
#include "platform/skeletal/Skeleton.h"
#include "platform/skeletal/SkeletonData.h"
#include "platform/skeletal/SkeletonGraphic.h"

namespace {

using namespace Tovrin::Core::DuredeHouse;
using CatFSM::CatBrain;
using CatFSM::Architecture::CatFlag;

// Gives each test a fresh house: SetUp writes `earned` and `placed` into a new save, loads the
// scene on top and waits until input is unlocked. Tests then act through Input and read the result
// from the cats, the picker and the camera. Derived fixtures change `earned` and `placed` in their
// constructors, which run before SetUp reads them. The raw pointers refer to objects of the loaded
// scene or to assets, and the fixture doesn't own them.
class HouseSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Screen and random state are global, so each test sets them anew. Pixel positions in the
        // tests count on 1280 by 720, and the fixed seed makes the cats' random choices repeat
        // from run to run.
        Engine::Screen::Reset();
        Engine::Screen::SetSize({1280, 720});
        Engine::Random::InitState(11);
        w.StartSaves([&] {
            w.level->levelTable = Engine::Assets::Load<HolderTesting::SO_LevelTable>("Levels/LevelTable");
            w.level->levelDataFirst = Engine::Assets::Load<HolderTesting::SO_LevelData>("Levels/Level_01");
        });
        // A fatal failure in SetUp keeps the test body from running, so tests can use the scene
        // without checking these steps again.
        ASSERT_TRUE(w.startedOk);
        // Cats and pieces go into the save before the scene is loaded, because the scene decides
        // what to show from the save as it enters.
        w.house->EarnCat(earned);
        for (const char* piece : placed)
            w.house->ToggleFurnitureState(piece, Craft::Enum::FurnitureState::Placed);
        // Additive loading keeps the world that StartSaves set up alive next to the house.
        ASSERT_NE(w.world.LoadSceneNow("DuredeHouse", Engine::LoadSceneMode::Additive), nullptr) << Errors();
        locked = Engine::Assets::Load<Shared::BoolVariable>("House/Shared/IsInputLocked");
        w.world.StepFrames(1); // the entry runs as the scene starts, and locks the house first
        // Without the frame above, the wait could find the lock still open and end before the
        // entry had begun. The limit is five seconds at 64 frames a second.
        ASSERT_TRUE(w.world.StepUntil([&] { return !locked->Value(); }, 64 * 5)) << Errors();
        camera = Engine::Camera::Main();
        picker = Engine::FindObjectOfType<ScreenPicker::PickerHandle>();
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(picker, nullptr);
    }
    // One error per line, and an empty string when there are none, for use in failure messages.
    std::string Errors() {
        std::string all;
        for (const auto& e : w.world.Errors())
            all += e + "\n";
        return all;
    }
    // Drops the depth and keeps the pixel position. The result holds only while the camera stays
    // as it is, so ask again after a zoom or a move.
    Engine::Vector2 ScreenOf(Engine::Vector3 world) {
        const Engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// Plays input lines ("<device> <what> ..."), one frame apart, and steps until they are all taken.
    void Input(const std::vector<std::string>& lines) {
        std::ostringstream text;
        // Two lines become "0 mouse move ..." and "0.015625 touch down ...", since 1/64 of a
        // second is 0.015625.
        double t = 0.0;
        for (const auto& line : lines) {
            text << t << " " << line << "\n";
            t += 1.0 / 64.0;
        }
        std::string error;
        auto script = Engine::InputScript::Parse(text.str(), "house", error);
        // ASSERT macros leave the current function, so they work only in functions that return
        // void, such as this one.
        ASSERT_TRUE(script) << error;
        player.Play(std::move(*script));
        // One line is taken per frame, so 64 frames also limit a call to roughly 64 lines. The two
        // frames after it let the game react to the last event before the caller checks anything.
        ASSERT_TRUE(w.world.StepUntil([&] { return player.Finished(); }, 64));
        w.world.StepFrames(2);
    }
    // Makes a line such as "mouse move 640 360". Fractions are cut off, so 640.9 becomes 640 and
    // the pointer can be up to a pixel away from the point asked for.
    static std::string At(const char* what, Engine::Vector2 p) {
        return std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + " " +
               std::to_string(static_cast<int>(p.y));
    }

    // The first test counts on exactly three cats here.
    CatFlag earned = CatFlag::Nabi | CatFlag::Sunny | CatFlag::Ember;
    std::vector<const char*> placed{"Furniture.CatTower.Name", "Furniture.Cushion.Name"};
    HolderTesting::HolderTestWorld w;
    Engine::InputScriptPlayer player;
    Shared::BoolVariable* locked = nullptr;
    Engine::Camera* camera = nullptr;
    ScreenPicker::PickerHandle* picker = nullptr;
};

TEST_F(HouseSceneTest, TheEarnedCatsAndPlacedPiecesShowAndTheRestStayHidden) {
    int shown = 0;
    // The true argument includes inactive objects. Without it the hidden cats would be left out,
    // and the check that they are hidden could not fail.
    for (CatBrain* cat : Engine::FindObjectsOfType<CatBrain>(true)) {
        const bool earned = w.house->IsCatEarned(cat->CatType());
        SCOPED_TRACE(cat->GetGameObject()->Name());
        EXPECT_EQ(cat->GetGameObject()->ActiveSelf(), earned);
        shown += earned ? 1 : 0;
        // An earned cat either runs its state machine on the floor or uses a piece.
        if (earned && !cat->CurrentFurniture())
            EXPECT_TRUE(cat->Agent()->IsOnNavMesh() && cat->CurrentState() != nullptr);
    }
    // The loop only compares cats that exist in the scene. This count also catches an earned cat
    // that is missing from it.
    EXPECT_EQ(shown, 3);
    struct Piece {
        const char* name;
        bool shown;
    };
    // The two shown pieces are those in `placed`, listed here by object name instead of by save
    // key.
    const Piece pieces[] = {{"CatTower", true},
                            {"Cushion", true},
                            {"Scratcher", false},
                            {"FishBowl", false},
                            {"Pet_Bird", false}};
    for (const auto& p : pieces) {
        SCOPED_TRACE(p.name);
        Engine::GameObject* go = nullptr;
        for (auto* h : Engine::FindObjectsOfType<Furniture::FurnitureHandler>(true))
            if (h->GetGameObject()->Name() == p.name)
                go = h->GetGameObject();
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->ActiveSelf(), p.shown);
    }
    // The table above names five of the eight handlers, so a piece added to the scene changes this
    // number even if it is not listed there.
    EXPECT_EQ(Engine::FindObjectsOfType<Furniture::FurnitureHandler>(true).size(), 8u);
    EXPECT_TRUE(w.world.Errors().empty()) << Errors();
}

TEST_F(HouseSceneTest, TheHousesDialoguesAndGuideBubblesPlayOnTheScenesOwnStoryPlayers) {
    // Nothing stands in for the story's players here: the scene's dialogue player and guide bubble answer.
    using Tovrin::Module::Dialogue::DialogueSingleton;
    using Tovrin::Module::Tooltip::TooltipSingleton;
    const auto* dialogue = Engine::Assets::Load<Tovrin::Module::Dialogue::Architecture::DialogueSO>(
        "Dialogues/House_FirstReturn");
    ASSERT_NE(dialogue, nullptr);
    // The close callback writes to this local by reference, so it has to outlive the dialogue,
    // which is why the test plays the dialogue to its end.
    bool closed = false;
    EXPECT_TRUE(Architecture::HouseStory::OpenDialogue(
        dialogue, [&] { closed = true; }, true));
    w.world.StepFrames(2);
    EXPECT_TRUE(DialogueSingleton::IsActivated());
    DialogueSingleton* story = nullptr;
    ASSERT_TRUE(DialogueSingleton::TryGetInstance(story));
    // Clicked through, line by line: the house hears of the close.
    for (int i = 0; i < 64 * 20 && !closed; ++i) {
        // One click every 16 frames, a quarter of a second: at i = 0, 16, 32 and so on, at most 80
        // clicks in the 1280 frames. The loop stops as soon as the close is reported.
        if (i % 16 == 0)
            story->OnClickDialogue();
        w.world.StepFrames(1);
    }
    EXPECT_TRUE(closed);
    EXPECT_FALSE(w.world.Logged("no dialogue player"));

    const auto* bubble =
        Engine::Assets::Load<Tovrin::Module::Tooltip::Architecture::SO_Tooltip>("Tooltips/House_Craft");
    ASSERT_NE(bubble, nullptr);
    TooltipSingleton* guide = nullptr;
    ASSERT_TRUE(TooltipSingleton::TryGetInstance(guide));
    Architecture::HouseStory::OpenTooltip(bubble, false);
    // No frame is stepped between opening and checking, so the guide must take the bubble within
    // the call itself. The same goes for closing.
    EXPECT_EQ(guide->Current(), bubble);
    Architecture::HouseStory::CloseTooltip();
    EXPECT_EQ(guide->Current(), nullptr);
}

TEST_F(HouseSceneTest, ThePointerPicksACatDragsItOverTheFloorAndDropsIt) {
    CatBrain* cat = nullptr;
    // Takes the first active cat that is not using a piece, as the drag starts from a cat out on
    // the floor.
    for (CatBrain* c : Engine::FindObjectsOfType<CatBrain>())
        if (!c->CurrentFurniture() && !cat)
            cat = c;
    ASSERT_NE(cat, nullptr) << "every cat is busy with a piece";
    // The middle of the cat's body, where its collider is.
    const Engine::Vector3 body = cat->GetTransform()->TransformPoint({0, 0.35f, 0});
    const Engine::Vector2 on = ScreenOf(body);
    // A point at floor height. The cat is gripped 0.35 above its origin, yet the checks below
    // expect its origin at this point, so the pointer's place on the floor decides and the grip
    // offset is not kept.
    const Engine::Vector2 to = ScreenOf({1.0f, 0.0f, -2.5f});
    // Mouse and touch get the same point, and the press stays down at the end of this call. The
    // cat is therefore still held during the checks that follow.
    Input({At("mouse move", on), At("touch down", on)});
    ASSERT_EQ(picker->CurrentCat(), cat);
    // A held cat has no current state and draws at order 2. Letting go must undo both, which is
    // checked after the touch ends.
    EXPECT_EQ(cat->CurrentState(), nullptr);
    EXPECT_EQ(cat->SortingOrder(), 2);

    // The drag passes through the midpoint, so the cat has to follow more than one move before it
    // arrives.
    const Engine::Vector2 half{(on.x + to.x) / 2, (on.y + to.y) / 2};
    Input({At("mouse move", half), At("touch move", half), At("mouse move", to), At("touch move", to)});
    Engine::Vector3 held = cat->GetTransform()->Position();
    EXPECT_NEAR(held.x, 1.0f, 0.1f);
    EXPECT_NEAR(held.z, -2.5f, 0.1f);

    Input({At("touch up", to)});
    EXPECT_EQ(picker->CurrentCat(), nullptr);
    EXPECT_EQ(cat->SortingOrder(), 0);
    EXPECT_NE(cat->CurrentState(), nullptr);
    const Engine::Vector3 dropped = cat->GetTransform()->Position();
    // The cat runs its states again after the drop and frames have passed since, so it may have
    // started to move. The tolerance is 0.2 here against 0.1 while it was held.
    EXPECT_NEAR(dropped.x, 1.0f, 0.2f);
    EXPECT_NEAR(dropped.z, -2.5f, 0.2f);
    EXPECT_TRUE(w.world.Errors().empty()) << Errors();
}

// A pad has no pointer of its own: its south button picks a cat up under the cursor without pressing any
// of the house's buttons, and over a button it presses that button.
TEST_F(HouseSceneTest, APadsCursorPicksCatsAndPressesTheHousesButtons) {
    CatBrain* cat = nullptr;
    for (CatBrain* c : Engine::FindObjectsOfType<CatBrain>())
        if (!c->CurrentFurniture() && !cat)
            cat = c;
    ASSERT_NE(cat, nullptr) << "every cat is busy with a piece";
    auto* house = Engine::FindObjectOfType<DuredeHouseHandler>();
    ASSERT_NE(house, nullptr);
    Engine::GameObject* missions = house->missionSelect.Get();
    ASSERT_NE(missions, nullptr);
    // The panel must start hidden, or the later checks could not tell a press from no press.
    ASSERT_FALSE(missions->ActiveSelf());
    const Engine::Vector2 on = ScreenOf(cat->GetTransform()->TransformPoint({0, 0.35f, 0}));
    // The pointer leaves the cursor on the cat, then the pad takes over.
    Input({At("mouse move", on), "gamepad connect standard", "gamepad stick right 0.01 0",
           "gamepad stick right 0 0"});
    // The stick push of 0.01 and its return to 0 count as pad input but barely move the cursor off
    // the cat. The button goes down in a call of its own so that the held cat can be checked
    // before the release drops it.
    Input({"gamepad down buttonSouth"});
    EXPECT_EQ(picker->CurrentCat(), cat);
    Input({"gamepad up buttonSouth"});
    EXPECT_EQ(picker->CurrentCat(), nullptr);
    EXPECT_FALSE(missions->ActiveSelf()) << "the south button pressed no button";

    // The Missions button, stacked above the next-level button at the bottom right.
    Input({"mouse move 1146 140", "gamepad stick right 0.01 0", "gamepad stick right 0 0"});
    // Down and up in one call make a full press. The position 1146, 140 is in pixels of the 1280
    // by 720 screen, so moving the button in the scene means changing it.
    Input({"gamepad down buttonSouth", "gamepad up buttonSouth"});
    EXPECT_TRUE(missions->ActiveSelf()) << "the cursor pressed the Missions button";
    EXPECT_TRUE(w.world.Errors().empty()) << Errors();
}

TEST_F(HouseSceneTest, TheWheelZoomsInAndOutWithinTheLimits) {
    const float start = camera->OrthographicSize();
    struct Step {
        const char* what;
        const char* line;
        float expected;
    };
    // Expected sizes are measured from the start, not from the step before. With a start of 5 they
    // run 4.5, 4, 4.5, 5. A smaller orthographic size shows less of the house, which is a zoom in.
    const Step steps[] = {{"in", "mouse scroll 0 1", start - 0.5f},
                          {"in again", "mouse scroll 0 1", start - 1.0f},
                          {"out", "mouse scroll 0 -1", start - 0.5f},
                          {"out past the start", "mouse scroll 0 -1", start}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        Input({s.line});
        // Gives the zoom 0.6 seconds to settle, since the tolerance of 0.001 would not accept a
        // size still on its way. Each step also begins where the last one came to rest.
        w.world.StepSeconds(0.6);
        EXPECT_NEAR(camera->OrthographicSize(), s.expected, 1e-3f);
    }
    EXPECT_TRUE(w.world.Errors().empty()) << Errors();
}

// The shipped furniture stories, crafted from the craft menu of the house: the last piece of a set plays
// its story on the stage with its two speakers, once, and the craft goes on to its popup.
class HouseCraftStoryTest : public HouseSceneTest {
protected:
    using Story = Craft::Scriptable::SO_FurnitureStory;
    using Target = Craft::Enum::FurnitureStoryTarget;
    using Dialogue = Tovrin::Module::Dialogue::Architecture::DialogueSO;

    // Runs after the base members are filled and before SetUp uses them, so the house starts with
    // no furniture and the test builds up each set itself.
    HouseCraftStoryTest() { placed.clear(); }
    void SetUp() override {
        HouseSceneTest::SetUp();
        system = Engine::FindObjectOfType<Craft::CraftSystem>(true);
        ASSERT_NE(system, nullptr);
        ASSERT_NE(system->dialogue.Get(), nullptr);
        ASSERT_FALSE(system->dialogue->storyList.empty());
        // The menu is opened once here and given a second to appear. CraftPiece relies on it being
        // open.
        system->OnClickOpen();
        w.world.StepSeconds(1.0);
    }
    /// Crafts the piece from its entry and answers the crafted popup with "keep"; true when a dialogue
    /// showed on the way, and `told` is the one that did.
    bool CraftPiece(const Craft::Scriptable::SO_FurnitureData* piece, const Dialogue** told) {
        // The category is switched before the search, so that the piece's button is expected among
        // the entries when they are looked through.
        system->OnCategoryChanged(static_cast<int>(piece->Category()));
        w.world.StepSeconds(0.5);
        Craft::FurnitureButton* entry = nullptr;
        for (auto& e : system->furnitureBtnInstanceList)
            if (e && e->GetData() == piece)
                entry = e.Get();
        // This function returns a bool, so it can't use ASSERT. It records the failure and leaves
        // by hand before the missing entry is used.
        EXPECT_NE(entry, nullptr) << piece->NameKey();
        if (!entry)
            return false;
        system->StartCraft(entry);
        auto* popup = system->earnPopup.Get();
        bool shown = false;
        // The condition also does the work: on each frame it looks for a dialogue, clicks it
        // onward, and ends the wait once the popup is active. A craft without a story goes through
        // the same path and leaves `shown` false and `told` untouched. The limit is 60 seconds.
        const bool reached = w.world.StepUntil(
            [&] {
                if (Tovrin::Module::Dialogue::DialogueSingleton::IsActivated()) {
                    auto* player = Tovrin::Module::Dialogue::DialogueSingleton::Instance().Get();
                    // Only the first frame of a dialogue records it and checks the stage, before
                    // any click can move the story on.
                    if (!shown) {
                        shown = true;
                        *told = player->currDialogue;
                        CheckStage();
                    }
                    if (player->IsInteractable())
                        player->OnClickDialogue();
                }
                return popup->GetGameObject()->ActiveSelf();
            },
            64 * 60);
        EXPECT_TRUE(reached) << Errors();
        // Passing false is the "keep" answer, after which the caller expects the piece to be
        // NotPlaced.
        popup->OnClickBtn(false);
        w.world.StepSeconds(1.0);
        return shown;
    }
    /// The stage shows the playing story's speakers in their skins, and the house's buttons are away.
    void CheckStage() {
        // The test must set `current` before it crafts, as the stage is compared with that story.
        const auto* story = current;
        auto* d = system->dialogue.Get();
        ASSERT_NE(story, nullptr);
        EXPECT_TRUE(d->craftDialogueGroup->ActiveInHierarchy());
        const Target sides[] = {story->leftTarget, story->rightTarget};
        // Index 0 is the left side and 1 the right, in the graphics as well as in `sides`.
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(i == 0 ? "left" : "right");
            // The cats fill one unbroken range of targets from Nabi to Ember. The speaker checks
            // work both ways: a side with a cat must hide its Durede graphic, and the reverse.
            const bool isCat = sides[i] >= Target::Nabi && sides[i] <= Target::Ember;
            EXPECT_EQ(d->duredeGraphic[i]->GetGameObject()->ActiveSelf(), sides[i] == Target::Durede);
            EXPECT_EQ(d->catGraphics[i]->GetGameObject()->ActiveSelf(), isCat);
            if (isCat) {
                const auto* skin = d->catGraphics[i]->GetSkeleton()->Skin();
                ASSERT_NE(skin, nullptr);
                // The target's number is the index into catSkins, so the order of that list has to
                // follow the enum.
                EXPECT_EQ(skin->name, d->catSkins[static_cast<std::size_t>(sides[i])]);
            }
        }
        for (const auto& hidden : d->entitiesToDisable)
            EXPECT_FALSE(hidden->ActiveSelf());
    }

    Craft::CraftSystem* system = nullptr;
    const Story* current = nullptr;
};

TEST_F(HouseCraftStoryTest, CraftingTheLastPieceOfASetTellsItsStoryOnceOnTheStage) {
    auto* d = system->dialogue.Get();
    // All stories share one house and one save, so what an earlier round earned is still there in
    // the next.
    for (const Story* story : d->storyList) {
        ASSERT_NE(story, nullptr);
        ASSERT_FALSE(story->furnitureList.empty());
        SCOPED_TRACE(story->dialogue->Name());
        current = story;
        // The set lacks only its last piece, which waits to be crafted.
        const auto& set = story->furnitureList;
        // Writing i + 1 < size leaves out the last piece. For a set of three, pieces 0 and 1
        // become NotPlaced, which counts as owned, and piece 2 is left to be crafted. A set of one
        // skips the loop.
        for (std::size_t i = 0; i + 1 < set.size(); ++i)
            w.house->ToggleFurnitureState(set[i]->NameKey(), Craft::Enum::FurnitureState::NotPlaced);
        w.house->EarnFurniture(set.back()->NameKey());
        const Dialogue* told = nullptr;
        EXPECT_TRUE(CraftPiece(set.back(), &told));
        EXPECT_EQ(told, story->dialogue);
        // The dialogue's name is marked as disabled in the tutorial data, which is how the save
        // shows that this story has been told.
        EXPECT_TRUE(w.tutorial->IsDisabled(story->dialogue->Name()));
        EXPECT_TRUE(d->craftDialogueGroup && !d->craftDialogueGroup->ActiveSelf());
        // What the stage hid while the story played must be back, or the house would be left
        // without its buttons.
        for (const auto& shown : d->entitiesToDisable)
            EXPECT_TRUE(shown->ActiveSelf());
        EXPECT_EQ(w.house->GetFurnitureState(set.back()->NameKey()), Craft::Enum::FurnitureState::NotPlaced);

        // Told once: the piece's story stage now goes straight on to the popup.
        bool onAtOnce = false;
        // The callback has to run inside Open, since no frame is stepped before the check.
        d->Open(set.back(), [&] { onAtOnce = true; });
        EXPECT_TRUE(onAtOnce);
        EXPECT_FALSE(Tovrin::Module::Dialogue::DialogueSingleton::IsActivated());
    }
    EXPECT_TRUE(w.world.Errors().empty()) << Errors();
}

// Not a check: the pictures of docs/ (scripts/make-house-pictures runs it with TOVRIN_HOUSE_PICTURES set
// to the folder to write them to). Every cat is home and every piece placed.
class HousePictures : public HouseSceneTest {
protected:
    // The base part, with its world, is already built here, but the scene is not loaded until
    // SetUp. The backend is therefore in place before the house loads, in the same size as the
    // screen.
    HousePictures() {
        earned = CatFlag::All;
        placed = {"Furniture.CatTower.Name", "Furniture.Cushion.Name", "Furniture.Scratcher.Name",
                  "Furniture.FishBowl.Name", "Furniture.Pet_Bird.Name"};
        Engine::Graphics::SetBackend(Engine::SoftwareBackend::Create(1280, 720));
    }
    // The backend is global, so it is cleared for tests that run later in the same process. This
    // happens before the base destroys its world.
    ~HousePictures() override { Engine::Graphics::SetBackend(nullptr); }
    void SetUp() override {
        // The pictures show the interface's texts, which the start-up scene's language singleton gives.
        ASSERT_TRUE(w.world.LoadSceneJson(R"({"$type": "Scene", "objects": [{"name": "LocalizationSingleton",
            "components": [{"$type": "LocalizationSingleton", "locales": [{"asset": "Localization/Locale_English"},
            {"asset": "Localization/Locale_Korean"}], "currLangId": {"asset": "Variables/Language"}}]}]})",
                                          "Language"));
        // The language scene goes first so that its singleton exists while the house loads. Init
        // is then called by hand once the house is ready.
        HouseSceneTest::SetUp();
        auto* language = Engine::FindObjectOfType<Brasko::Module::Localization::LocalizationSingleton>();
        ASSERT_NE(language, nullptr);
        language->Init();
    }
    // Draws and captures the world as it stands, without letting time pass, so callers step to the
    // moment they want first. `folder` must not be null here, which is why each picture test skips
    // early without it.
    void Shoot(const std::string& name) {
        Engine::Graphics::RenderFrame();
        auto frame = Engine::Graphics::Capture();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->SavePng((std::filesystem::path(folder) / name).string()));
    }
    // Searches active pieces only and returns null when none has the name. CatNamed works the same
    // way for cats.
    Furniture::FurnitureBrain* PieceNamed(const std::string& name) {
        for (auto* b : Engine::FindObjectsOfType<Furniture::FurnitureBrain>())
            if (b->GetGameObject()->Name() == name)
                return b;
        return nullptr;
    }
    CatBrain* CatNamed(const std::string& name) {
        for (auto* c : Engine::FindObjectsOfType<CatBrain>())
            if (c->GetGameObject()->Name() == name)
                return c;
        return nullptr;
    }
    const char* folder = std::getenv("TOVRIN_HOUSE_PICTURES");
};

// The DISABLED_ prefix makes the test framework pass over this test unless disabled tests are
// asked for.
TEST_F(HousePictures, DISABLED_CatsOnFurnitureAHeldCatAndTheCameraZoomedIn) {
    if (!folder)
        GTEST_SKIP() << "TOVRIN_HOUSE_PICTURES names no folder";
    // Three cats on pieces they like, as the entry may seat them.
    const std::pair<const char*, const char*> seats[] = {
        {"Ember", "CatTower"}, {"Sunny", "Cushion"}, {"Nabi", "Scratcher"}};
    // The entry may have seated cats already, so a pair is skipped when its piece is taken or when
    // either of the two is not there.
    for (const auto& [cat, piece] : seats)
        if (CatNamed(cat) && PieceNamed(piece) && !PieceNamed(piece)->CurrentCat())
            PieceNamed(piece)->OnCatEnter(CatNamed(cat));
    w.world.StepSeconds(1.5);
    Shoot("house.png");

    CatBrain* held = CatNamed("Sandy");
    ASSERT_NE(held, nullptr);
    // The cat may be sitting on a piece. It is sent out and given a second before its screen
    // position is worked out, as the press must land where it then stands.
    if (held->CurrentFurniture())
        held->CurrentFurniture()->ForceCatOut();
    w.world.StepSeconds(1.0);
    const Engine::Vector2 on = ScreenOf(held->GetTransform()->TransformPoint({0, 0.35f, 0}));
    const Engine::Vector3 bowl = PieceNamed("FishBowl")->GetTransform()->Position();
    const Engine::Vector2 to = ScreenOf(bowl + Engine::Vector3{0, 0.8f, 0});
    Input({At("mouse move", on), At("touch down", on)});
    Input({At("mouse move", to), At("touch move", to)});
    // The touch is still down here, so the picture shows the cat in the air. It is released only
    // after the shot.
    w.world.StepSeconds(0.3);
    Shoot("house-held.png");
    Input({At("touch up", to)});

    // Each wheel notch gets half a second or more, and two of them bring the camera size down by 1
    // in all, as the wheel test checks.
    Input({"mouse scroll 0 1"});
    w.world.StepSeconds(0.5);
    Input({"mouse scroll 0 1"});
    Input({"key down rightArrow", "key up rightArrow"});
    w.world.StepSeconds(1.0);
    Shoot("house-zoomed.png");
}

TEST_F(HousePictures, DISABLED_ACraftPictureAndAFurnitureStory) {
    if (!folder)
        GTEST_SKIP() << "TOVRIN_HOUSE_PICTURES names no folder";
    // The hamster completes the pets' set: the first craft of the visit shows its pictures, then the story.
    const auto* hamster = Engine::Assets::Load<Craft::Scriptable::SO_FurnitureData>("Furniture/Pet_Hamster");
    ASSERT_NE(hamster, nullptr);
    // Earning makes the hamster ready to craft. The rest of its set comes from the `placed` list
    // in the constructor.
    w.house->EarnFurniture(hamster->NameKey());
    auto* system = Engine::FindObjectOfType<Craft::CraftSystem>(true);
    ASSERT_NE(system, nullptr);
    system->OnClickOpen();
    w.world.StepSeconds(1.0);
    system->OnCategoryChanged(static_cast<int>(hamster->Category()));
    w.world.StepSeconds(0.5);
    Craft::FurnitureButton* entry = nullptr;
    for (auto& e : system->furnitureBtnInstanceList)
        if (e && e->GetData() == hamster)
            entry = e.Get();
    ASSERT_NE(entry, nullptr);
    system->StartCraft(entry);
    // Stops 1.6 seconds into the craft, while its pictures are still showing.
    w.world.StepSeconds(1.6);
    Shoot("craft-cartoon.png");
    using Tovrin::Module::Dialogue::DialogueSingleton;
    // Waits for the dialogue itself instead of a fixed time, so the length of the pictures may
    // change within the 20 second limit. The three seconds after it let the story's stage fill,
    // and no click is sent to move it on.
    ASSERT_TRUE(w.world.StepUntil([] { return DialogueSingleton::IsActivated(); }, 64 * 20)) << Errors();
    w.world.StepSeconds(3.0);
    Shoot("craft-story.png");
}

} // namespace
