// The shipped house scene, entered from a save with three cats and two pieces of furniture, and played
// through the input system as a player would: the pointer picks a cat, drags it over the floor and lets
// it go; the wheel zooms.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "game/Module.SaveLoad/HolderTestWorld.h"
#include "game/Scripts/Core.DuredeHouse/Architecture/HouseStory.h"
#include "game/Scripts/Core.DuredeHouse/Cam/HouseCameraHandler.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/CatBrain.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureState.h"
#include "game/Scripts/Core.DuredeHouse/DuredeHouseHandler.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureBrain.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Handler/FurnitureHandler_Frame.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Handler/FurnitureHandler_Prop.h"
#include "game/Scripts/Core.DuredeHouse/ScreenPicker/PickerHandle.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "game/Scripts/Module.Tooltip/Architecture/SO_Tooltip.h"
#include "game/Scripts/Module.Tooltip/TooltipSingleton.h"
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

namespace {

using namespace Tovrin::Core::DuredeHouse;
using CatFSM::CatBrain;
using CatFSM::Architecture::CatFlag;

class HouseSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::Reset();
        Engine::Screen::SetSize({1280, 720});
        Engine::Random::InitState(11);
        w.StartSaves([&] {
            w.level->levelTable = Engine::Assets::Load<HolderTesting::SO_LevelTable>("Levels/LevelTable");
            w.level->levelDataFirst = Engine::Assets::Load<HolderTesting::SO_LevelData>("Levels/Level_01");
        });
        ASSERT_TRUE(w.startedOk);
        w.house->EarnCat(earned);
        for (const char* piece : placed)
            w.house->ToggleFurnitureState(piece, Craft::Enum::FurnitureState::Placed);
        ASSERT_NE(w.world.LoadSceneNow("DuredeHouse", Engine::LoadSceneMode::Additive), nullptr) << Errors();
        locked = Engine::Assets::Load<Shared::BoolVariable>("House/Shared/IsInputLocked");
        w.world.StepFrames(1); // the entry runs as the scene starts, and locks the house first
        ASSERT_TRUE(w.world.StepUntil([&] { return !locked->Value(); }, 64 * 5)) << Errors();
        camera = Engine::Camera::Main();
        picker = Engine::FindObjectOfType<ScreenPicker::PickerHandle>();
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(picker, nullptr);
    }
    std::string Errors() {
        std::string all;
        for (const auto& e : w.world.Errors())
            all += e + "\n";
        return all;
    }
    Engine::Vector2 ScreenOf(Engine::Vector3 world) {
        const Engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    /// Plays input lines ("<device> <what> ..."), one frame apart, and steps until they are all taken.
    void Input(const std::vector<std::string>& lines) {
        std::ostringstream text;
        double t = 0.0;
        for (const auto& line : lines) {
            text << t << " " << line << "\n";
            t += 1.0 / 64.0;
        }
        std::string error;
        auto script = Engine::InputScript::Parse(text.str(), "house", error);
        ASSERT_TRUE(script) << error;
        player.Play(std::move(*script));
        ASSERT_TRUE(w.world.StepUntil([&] { return player.Finished(); }, 64));
        w.world.StepFrames(2);
    }
    static std::string At(const char* what, Engine::Vector2 p) {
        return std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + " " +
               std::to_string(static_cast<int>(p.y));
    }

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
    for (CatBrain* cat : Engine::FindObjectsOfType<CatBrain>(true)) {
        const bool earned = w.house->IsCatEarned(cat->CatType());
        SCOPED_TRACE(cat->GetGameObject()->Name());
        EXPECT_EQ(cat->GetGameObject()->ActiveSelf(), earned);
        shown += earned ? 1 : 0;
        // An earned cat either runs its state machine on the floor or uses a piece.
        if (earned && !cat->CurrentFurniture())
            EXPECT_TRUE(cat->Agent()->IsOnNavMesh() && cat->CurrentState() != nullptr);
    }
    EXPECT_EQ(shown, 3);
    struct Piece {
        const char* name;
        bool shown;
    };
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
    bool closed = false;
    EXPECT_TRUE(Architecture::HouseStory::OpenDialogue(
        dialogue, [&] { closed = true; }, true));
    w.world.StepFrames(2);
    EXPECT_TRUE(DialogueSingleton::IsActivated());
    DialogueSingleton* story = nullptr;
    ASSERT_TRUE(DialogueSingleton::TryGetInstance(story));
    // Clicked through, line by line: the house hears of the close.
    for (int i = 0; i < 64 * 20 && !closed; ++i) {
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
    EXPECT_EQ(guide->Current(), bubble);
    Architecture::HouseStory::CloseTooltip();
    EXPECT_EQ(guide->Current(), nullptr);
}

TEST_F(HouseSceneTest, ThePointerPicksACatDragsItOverTheFloorAndDropsIt) {
    CatBrain* cat = nullptr;
    for (CatBrain* c : Engine::FindObjectsOfType<CatBrain>())
        if (!c->CurrentFurniture() && !cat)
            cat = c;
    ASSERT_NE(cat, nullptr) << "every cat is busy with a piece";
    // The middle of the cat's body, where its collider is.
    const Engine::Vector3 body = cat->GetTransform()->TransformPoint({0, 0.35f, 0});
    const Engine::Vector2 on = ScreenOf(body);
    const Engine::Vector2 to = ScreenOf({1.0f, 0.0f, -2.5f});
    Input({At("mouse move", on), At("touch down", on)});
    ASSERT_EQ(picker->CurrentCat(), cat);
    EXPECT_EQ(cat->CurrentState(), nullptr);
    EXPECT_EQ(cat->SortingOrder(), 2);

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
    EXPECT_NEAR(dropped.x, 1.0f, 0.2f);
    EXPECT_NEAR(dropped.z, -2.5f, 0.2f);
    EXPECT_TRUE(w.world.Errors().empty()) << Errors();
}

TEST_F(HouseSceneTest, TheWheelZoomsInAndOutWithinTheLimits) {
    const float start = camera->OrthographicSize();
    struct Step {
        const char* what;
        const char* line;
        float expected;
    };
    const Step steps[] = {{"in", "mouse scroll 0 1", start - 0.5f},
                          {"in again", "mouse scroll 0 1", start - 1.0f},
                          {"out", "mouse scroll 0 -1", start - 0.5f},
                          {"out past the start", "mouse scroll 0 -1", start}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        Input({s.line});
        w.world.StepSeconds(0.6);
        EXPECT_NEAR(camera->OrthographicSize(), s.expected, 1e-3f);
    }
    EXPECT_TRUE(w.world.Errors().empty()) << Errors();
}

// Not a check: the pictures of docs/ (scripts/make-house-pictures runs it with TOVRIN_HOUSE_PICTURES set
// to the folder to write them to). Every cat is home and every piece placed.
class HousePictures : public HouseSceneTest {
protected:
    HousePictures() {
        earned = CatFlag::All;
        placed = {"Furniture.CatTower.Name", "Furniture.Cushion.Name", "Furniture.Scratcher.Name",
                  "Furniture.FishBowl.Name", "Furniture.Pet_Bird.Name"};
        Engine::Graphics::SetBackend(Engine::SoftwareBackend::Create(1280, 720));
    }
    ~HousePictures() override { Engine::Graphics::SetBackend(nullptr); }
    void Shoot(const std::string& name) {
        Engine::Graphics::RenderFrame();
        auto frame = Engine::Graphics::Capture();
        ASSERT_TRUE(frame);
        EXPECT_TRUE(frame->SavePng((std::filesystem::path(folder) / name).string()));
    }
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

TEST_F(HousePictures, DISABLED_CatsOnFurnitureAHeldCatAndTheCameraZoomedIn) {
    if (!folder)
        GTEST_SKIP() << "TOVRIN_HOUSE_PICTURES names no folder";
    // Three cats on pieces they like, as the entry may seat them.
    const std::pair<const char*, const char*> seats[] = {
        {"Ember", "CatTower"}, {"Sunny", "Cushion"}, {"Nabi", "Scratcher"}};
    for (const auto& [cat, piece] : seats)
        if (CatNamed(cat) && PieceNamed(piece) && !PieceNamed(piece)->CurrentCat())
            PieceNamed(piece)->OnCatEnter(CatNamed(cat));
    w.world.StepSeconds(1.5);
    Shoot("house.png");

    CatBrain* held = CatNamed("Sandy");
    ASSERT_NE(held, nullptr);
    if (held->CurrentFurniture())
        held->CurrentFurniture()->ForceCatOut();
    w.world.StepSeconds(1.0);
    const Engine::Vector2 on = ScreenOf(held->GetTransform()->TransformPoint({0, 0.35f, 0}));
    const Engine::Vector3 bowl = PieceNamed("FishBowl")->GetTransform()->Position();
    const Engine::Vector2 to = ScreenOf(bowl + Engine::Vector3{0, 0.8f, 0});
    Input({At("mouse move", on), At("touch down", on)});
    Input({At("mouse move", to), At("touch move", to)});
    w.world.StepSeconds(0.3);
    Shoot("house-held.png");
    Input({At("touch up", to)});

    Input({"mouse scroll 0 1"});
    w.world.StepSeconds(0.5);
    Input({"mouse scroll 0 1"});
    Input({"key down rightArrow", "key up rightArrow"});
    w.world.StepSeconds(1.0);
    Shoot("house-zoomed.png");
}

} // namespace
