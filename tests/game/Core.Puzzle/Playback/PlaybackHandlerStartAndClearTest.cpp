#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PlaybackFixture.h"
#include "game/Scripts/Module.Cartoon/CartoonSingleton.h"
#include "game/Scripts/Module.CatAcquire/CatAcquireSingleton.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "platform/data/Assets.h"
#include "platform/engine/Destroy.h"

namespace {

using namespace PlaybackTesting;
using Tovrin::Core::DuredeHouse::Architecture::HouseReturnType;
using Tovrin::Core::DuredeHouse::CatFSM::Architecture::CatFlag;
using Tovrin::Core::Puzzle::Enum::GameClearAnimType;
using Tovrin::Core::Puzzle::Enum::PostPuzzleAction;
using Tovrin::Module::Cartoon::Architecture::SO_Cartoon;
using Tovrin::Module::Dialogue::Architecture::DialogueSO;

// The given row is the fourth from the top, y = 3; `Board` fills the three rows below it without
// floor.
std::string Row(std::string_view row) {
    return Board({"# # # # # # # # # #", "# # # # # # # # # #", "# # # # # # # # # #", row});
}
// One step right reaches the goal.
const std::string OneStep = Row("_ _P _G _ # # # # # #");

// The engine creates the players through `AddComponent`, which passes them no reference to the
// run, so they reach its notes through this pointer. It serves one `StoryRun` at a time.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& what) {
    if (journal)
        journal->push_back(what);
}

// Story players that show nothing but note what they were asked, and end when the test says so.
class NotingDialogue : public Tovrin::Module::Dialogue::DialogueSingleton {
public:
    // Lets a test choose the moment the dialogue ends; until then the controller keeps waiting.
    void End() { Finish(); }

protected:
    // Being activated is what holds the controller's input, so the flag is set although nothing is
    // shown.
    void Play(const DialogueSO& d, bool) override {
        SetActivated(true);
        Note("dialogue " + d.Name());
    }
};
class NotingCartoon : public Tovrin::Module::Cartoon::CartoonSingleton {
public:
    void End() { Finish(); }

protected:
    bool Play(const SO_Cartoon& c) override {
        SetActivated(true);
        Note("cartoon " + c.Name());
        return true;
    }
    void Hide() override { Note("cartoon closed"); }
};
class NotingCutIn : public Tovrin::Module::CatAcquire::CatAcquireSingleton {
protected:
    // Notes the call and then runs the real cut-in, so its sequence ends by itself and needs no
    // `End` from the test. The flag is noted as a number: Daisy gives "cut-in 2".
    Tween::Sequence Show(CatFlag cats) override {
        Note("cut-in " + std::to_string(static_cast<int>(cats)));
        return CatAcquireSingleton::Show(cats);
    }
    void Hide() override { Note("cut-in closed"); }
};

/// The puzzle scene without its own story players and cut-in, so that the run's noting ones answer the
/// controller.
std::string PuzzleSceneWithoutStoryPlayers() {
    std::ifstream in(Engine::Assets::ContentRoot() / "Scenes" / "Puzzle.json");
    auto scene = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    auto& objects = scene["objects"];
    // `erase` returns the element after the removed one, so the loop header has no increment, and
    // `end()` is read again on each pass because the array shrinks.
    for (auto it = objects.begin(); it != objects.end();) {
        // An object without a prefab yields the empty string, matches neither test and stays in
        // the scene.
        const std::string prefab = it->value("prefab", "");
        it = prefab.starts_with("Prefabs/Story/") || prefab == "Prefabs/House/CatAcquire" ? objects.erase(it)
                                                                                          : it + 1;
    }
    return scene.dump();
}

// A run whose saves, story players and notes survive the puzzle scene's reloads.
class StoryRun : public PuzzleRun {
public:
    // The scene source has to be in place before `Open` loads "Puzzle"; later loads of that name
    // use it too.
    StoryRun() {
        journal = &notes;
        w.world.AddSceneSource("Puzzle", PuzzleSceneWithoutStoryPlayers());
    }
    // This runs before `notes` and the base class's world are destroyed, so a note made while the
    // world is torn down is dropped instead of written into a dead vector.
    ~StoryRun() { journal = nullptr; }

    // Call this before `OpenKept`, so that the player is there when the controller starts and
    // looks for it. The object survives scene loads and also serves the second visit.
    template <class T> T* Keep(const char* name) {
        auto* object = Engine::GameObject::Create(name);
        Engine::DontDestroyOnLoad(object);
        return object->AddComponent<T>();
    }
    void OpenKept() {
        Open();
        // Without this the scene load after a clear would take the save holders with it, and the
        // second visit would find no progress.
        Engine::DontDestroyOnLoad(w.saves);
    }
    /// Steps until the controller has asked for a scene (or the time is up) and gives its name.
    std::string WaitForExit(double seconds = 6.0) {
        // Read before each step too: a request made at once (no transition to wait for) loads in the next
        // frame, which destroys the controller before it could be asked.
        Engine::Ref<PlaybackHandler> live(controller);
        // The reference turns false once the controller is destroyed, which the raw pointer could
        // not show. If the controller goes away or the time runs out without a request, the result
        // is the empty string.
        std::string asked = live ? live->RequestedScene() : std::string();
        // A second is counted as 64 frames, so the default wait is 384 frames and a wait of 0.5 s
        // is 32.
        const int frames = static_cast<int>(seconds * 64);
        for (int i = 0; i < frames && asked.empty() && live; ++i) {
            w.world.StepFrames(1);
            if (live)
                asked = live->RequestedScene();
        }
        return asked;
    }
    /// After a scene change: the new scene's controller.
    void Refind() {
        // The load destroyed the old controller, so the pointer must be replaced before it is used
        // again. It is null if the new scene has none.
        w.world.StepFrames(2);
        controller = Engine::FindObjectOfType<PlaybackHandler>();
    }

    std::vector<std::string> notes;
};

// The first visit goes cut-scene, cat, dialogue, play, and stops at both story players until the
// test ends them. The notes show the order, and the steps between them bound the waits.
TEST(PlaybackStart, AFirstVisitPlaysCutSceneThenDialogueThenPlayAndTheSecondGoesStraightToPlay) {
    StoryRun r;
    auto* level = r.MakeLevel(OneStep, 5);
    SO_Cartoon cartoon;
    cartoon.SetName("Opening");
    DialogueSO dialogue;
    dialogue.SetName("Hello");
    dialogue.Initialize("", "", "", {Tovrin::Module::Dialogue::Architecture::Data::ScriptData{}});
    level->startCartoon = &cartoon;
    level->startDialogue = &dialogue;
    level->postClearAction = PostPuzzleAction::ToNextLevel;
    auto* cartoonPlayer = r.Keep<NotingCartoon>("Cartoon");
    auto* dialoguePlayer = r.Keep<NotingDialogue>("Dialogue");
    r.OpenKept();
    ASSERT_EQ(r.notes, std::vector<std::string>{"cartoon Opening"});
    r.w.world.StepSeconds(3.0);
    EXPECT_EQ(r.notes.size(), 1u) << "nothing goes on while the cut-scene shows";
    EXPECT_FALSE(r.controller->currPlayer->GetGameObject()->ActiveSelf());

    cartoonPlayer->End();
    r.w.world.StepSeconds(0.25);
    EXPECT_EQ(r.notes.back(), "cartoon closed");
    EXPECT_TRUE(r.controller->currPlayer->GetGameObject()->ActiveSelf()) << "the cat appears";
    // Together with the 0.25 s above this makes 0.6 s since the cut-scene ended, just past the
    // half second between cat and dialogue.
    r.w.world.StepSeconds(0.35);
    EXPECT_EQ(r.notes.back(), "dialogue Hello") << "half a second after the cat";
    EXPECT_TRUE(r.controller->IsInputLocked());
    EXPECT_EQ(r.w.level->GetLevelProgress(level), nullptr) << "the visit counts once play begins";

    // No frame is stepped after this call: ending the dialogue unlocks the input and records the
    // visit at once.
    dialoguePlayer->End();
    EXPECT_FALSE(r.controller->IsInputLocked());
    ASSERT_NE(r.w.level->GetLevelProgress(level), nullptr);
    EXPECT_TRUE(r.w.level->GetLevelProgress(level)->isLevelVisited);

    // The clear of the only main level loads the same level again: a second visit, without the story.
    r.notes.clear();
    r.controller->TryMove(Direction::Right);
    ASSERT_EQ(r.WaitForExit(), "Puzzle");
    r.Refind();
    ASSERT_NE(r.controller, nullptr);
    r.w.world.StepSeconds(0.9);
    EXPECT_TRUE(r.controller->IsInputLocked());
    // Still locked after 0.9 s and open after 1.1 s, so the wait before play lies between the two.
    r.w.world.StepSeconds(0.2);
    EXPECT_FALSE(r.controller->IsInputLocked()) << "the uncovering wait and the spawn, then play";
    EXPECT_EQ(r.notes, std::vector<std::string>{}) << "no cut-scene, no dialogue";
    EXPECT_EQ(r.Errors(), "");
}

// The first board lacks the goal and the second the player. `Open` is used because `OpenAndPlay`
// would fail on a board that stays locked; 2 s is well past the normal wait before play.
TEST(PlaybackStart, ABoardWithoutPlayerOrGoalStopsWithTheErrorAndStaysLocked) {
    const std::string boards[] = {Row("_ _P _ _ # # # # # #"), Row("_ _ _G _ # # # # # #")};
    for (const std::string& board : boards) {
        PuzzleRun r;
        r.MakeLevel(board, 5);
        r.Open();
        r.w.world.StepSeconds(2.0);
        EXPECT_TRUE(r.w.world.Logged("Player or Goal is null"));
        EXPECT_TRUE(r.controller->IsInputLocked());
    }
}

// The progress and the reward are checked right after the winning move with no frame between, so
// they must be saved before the clear animations start. The scene request is waited for only
// afterwards.
TEST(PlaybackClear, TheClearSavesRewardsAndLeavesAsTheLevelAsks) {
    struct Case {
        const char* name;
        int stepLimit;
        CatFlag reward;
        PostPuzzleAction after;
        bool secondLevel; // a main level follows
        const char* moves;
        const char* scene;
        HouseReturnType houseReturn;
        int steps;
        std::vector<std::string> notes;
    };
    // The cat starts one cell left of the goal, so "LRR" steps away, back and onto it: three
    // steps, or a step count of 0 without a limit, although three directions are still recorded.
    const Case cases[] = {
        {"a first clear with a new cat",
         5,
         CatFlag::Daisy,
         PostPuzzleAction::ToNextLevel,
         true,
         "LRR",
         "Puzzle",
         HouseReturnType::None,
         3,
         {"cut-in 2", "cut-in closed"}},
        {"Nabi is earned without a cut-in",
         5,
         CatFlag::Nabi,
         PostPuzzleAction::ToNextLevel,
         true,
         "R",
         "Puzzle",
         HouseReturnType::None,
         1,
         {"cut-in closed"}},
        {"no step limit counts no steps",
         0,
         CatFlag::None,
         PostPuzzleAction::ToNextLevel,
         false,
         "LRR",
         "Puzzle",
         HouseReturnType::None,
         0,
         {"cut-in closed"}},
        {"to the house",
         5,
         CatFlag::None,
         PostPuzzleAction::ToDuredeHouse,
         true,
         "R",
         "DuredeHouse",
         HouseReturnType::HouseForced,
         1,
         {"cut-in closed"}},
        {"to level select",
         5,
         CatFlag::None,
         PostPuzzleAction::ToLevelSelect,
         true,
         "R",
         "DuredeHouse",
         HouseReturnType::MissionSelectForced,
         1,
         {"cut-in closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryRun r;
        auto* level = r.MakeLevel(OneStep, c.stepLimit);
        level->rewardCatType = c.reward;
        level->postClearAction = c.after;
        // With the animations on, the exit comes only after they have run, which puts the cut-in's
        // notes before the scene request.
        level->clearAnimType =
            GameClearAnimType::Camera | GameClearAnimType::ShowOff | GameClearAnimType::ClearBelt;
        // The first level made becomes the current one, so the following level has to be made
        // second.
        auto* next = c.secondLevel ? r.MakeLevel(OneStep, 5, "Level_U") : nullptr;
        r.Keep<NotingCutIn>("CutIn");
        r.OpenKept();
        ASSERT_TRUE(r.WaitUnlocked());
        r.notes.clear();
        ASSERT_TRUE(r.Moves(c.moves));
        EXPECT_EQ(r.controller->statistic.stepCount, c.steps);
        EXPECT_EQ(r.controller->statistic.moveDirections.size(), std::string(c.moves).size());
        const auto* record = r.w.level->GetLevelProgress(level);
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->isLevelCleared);
        EXPECT_EQ(record->playCount, 1);
        if (c.reward != CatFlag::None)
            EXPECT_TRUE(r.w.house->IsCatEarned(c.reward));
        EXPECT_EQ(r.WaitForExit(), c.scene);
        EXPECT_EQ(r.notes, c.notes);
        // The controller can still be read here: `WaitForExit` returns as soon as the scene is
        // requested, before it loads.
        EXPECT_EQ(r.controller->houseReturnType->Value(), c.houseReturn);
        // The current level moves on even when the exit leads to the house. Without a following
        // level it stays the same.
        EXPECT_EQ(r.w.level->GetCurrLevel(), next ? next : level);
    }
}

TEST(PlaybackClear, AReplayIsSavedAgainWithoutTheFirstClearsStory) {
    StoryRun r;
    auto* level = r.MakeLevel(OneStep, 5);
    level->rewardCatType = CatFlag::Alex;
    DialogueSO ending;
    ending.SetName("Bye");
    ending.Initialize("", "", "", {Tovrin::Module::Dialogue::Architecture::Data::ScriptData{}});
    level->endDialogue = &ending;
    auto* dialoguePlayer = r.Keep<NotingDialogue>("Dialogue");
    r.Keep<NotingCutIn>("CutIn");
    r.OpenKept();
    ASSERT_TRUE(r.WaitUnlocked());
    r.controller->TryMove(Direction::Right);
    r.w.world.StepSeconds(1.0);
    // The dialogue is the sole note after a second, so the cut-in waits until the dialogue has
    // ended.
    ASSERT_EQ(r.notes, std::vector<std::string>{"dialogue Bye"}) << "the first clear's end dialogue";
    dialoguePlayer->End();
    // The last main level moves on to itself.
    ASSERT_EQ(r.WaitForExit(), "Puzzle");
    r.Refind();
    // The new controller learns this from the kept saves, and it is what makes the next clear a
    // replay.
    ASSERT_TRUE(r.controller->IsLevelCleared());
    // Drops the first clear's cut-in notes, so that the list checked below belongs to the replay
    // alone.
    r.notes.clear();
    ASSERT_TRUE(r.WaitUnlocked());
    r.controller->TryMove(Direction::Right);
    EXPECT_EQ(r.WaitForExit(), "Puzzle");
    EXPECT_EQ(r.notes, std::vector<std::string>{"cut-in closed"}) << "no end dialogue and no cut-in";
    EXPECT_EQ(r.w.level->GetLevelProgress(level)->playCount, 2);
}

TEST(PlaybackClear, WithoutClearAnimationsTheLevelGoesStraightOn) {
    StoryRun r;
    r.MakeLevel(OneStep, 5);
    r.OpenKept();
    ASSERT_TRUE(r.WaitUnlocked());
    r.controller->TryMove(Direction::Right);
    // Nothing but the clear's short wait before the next level.
    EXPECT_EQ(r.WaitForExit(0.5), "Puzzle");
}

// The button is pressed two frames after the load, before play begins. A visit is recorded when
// play begins, so leaving this early must create no progress entry.
TEST(PlaybackClear, TheBackButtonLeavesForTheHouseWithoutSavingOrTouchingTheReturnType) {
    StoryRun r;
    auto* level = r.MakeLevel(OneStep, 5);
    r.OpenKept();
    r.w.world.StepFrames(2);
    r.controller->OnClickBackToDuredeHouse();
    EXPECT_EQ(r.WaitForExit(0.5), "DuredeHouse");
    EXPECT_EQ(r.controller->houseReturnType->Value(), HouseReturnType::None);
    EXPECT_EQ(r.w.level->GetLevelProgress(level), nullptr);
}

} // namespace

namespace {

TEST(PlaybackStart, TheStartPlacesTheCameraAndPicksTheLevelsGradeOrTheDefault) {
    const auto* evening = Engine::Assets::Load<Engine::ImageEffectProfile>("Puzzle/ImageEffects/Evening");
    const auto* fallback = Engine::Assets::Load<Engine::ImageEffectProfile>("Puzzle/ImageEffects/Default");
    // The cast gives both elements the same type, which the braced list needs for its type to be
    // deduced. Null stands for a level without a grade of its own.
    for (const Engine::ImageEffectProfile* own :
         {static_cast<const Engine::ImageEffectProfile*>(nullptr), evening}) {
        PuzzleRun r;
        auto* level = r.MakeLevel(OneStep, 5);
        level->imageEffectProfile = own;
        level->camPos = {3.0f, 2.5f};
        level->camSize = 3.5f;
        r.Open();
        EXPECT_EQ(r.controller->imageEffect->Profile(), own ? own : fallback);
        // The level gives x and y; the controller supplies the depth of -10.
        EXPECT_EQ(r.controller->camHolder->Position(), (Engine::Vector3{3.0f, 2.5f, -10.0f}));
        EXPECT_FLOAT_EQ(r.controller->cam->OrthographicSize(), 3.5f);
    }
}

} // namespace
