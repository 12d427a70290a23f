/*
 * Feeds single turns to the controller and checks what a turn costs, records and locks, and how
 * undo, reset and death take it back. Most checks follow the call with no frame between, because
 * the board, energy and history change at once while the animations and the input delay run on
 * afterwards. That delay also swallows early input, so series of moves go through `Moves`, which
 * waits for the lock to open before each one. The history starts with two base entries, and the
 * expected sizes are those two plus the turns kept.
 */
#include <gtest/gtest.h>

#include "PlaybackFixture.h"
#include "framework/Runtime/Module.UI.Popup/Layer/LayerPopup_Default.h"
#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/PuzzleKeyInput.h"
#include "game/Scripts/Module.Cartoon/CartoonSingleton.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Prefab.h"

namespace {

using namespace PlaybackTesting;

std::string Row(std::string_view row) {
    return Board({"# # # # # # # # # #", "# # # # # # # # # #", "# # # # # # # # # #", row});
}

// A long corridor: the cat can walk back and forth without reaching the goal at the far right.
const std::string Corridor = Row("_ _P _ _ _ _ _ _ _ _G");

// Raises the activated flag without playing anything, which is enough to make the controller treat
// its input as held.
class ShowingDialogue : public Tovrin::Module::Dialogue::DialogueSingleton {
public:
    void Show(bool on) { SetActivated(on); }
};
class ShowingCartoon : public Tovrin::Module::Cartoon::CartoonSingleton {
public:
    void Show(bool on) { SetActivated(on); }
};

// The cat stands at x = 0, so a step to the left leaves the board and fails. The history size of 2
// is the two base entries alone.
TEST(PlaybackTurns, AFailedMoveTurnsTheCatAndWaitsButSpendsAndRecordsNothing) {
    PuzzleRun r;
    r.MakeLevel(Row("_P _ _ _ _ _G # # # #"), 10);
    r.OpenAndPlay();
    ASSERT_EQ(r.controller->currPlayerDirection, Direction::Right);
    r.controller->TryMove(Direction::Left);
    EXPECT_EQ(r.controller->currPlayerDirection, Direction::Left);
    EXPECT_EQ(r.controller->currPlayer->currDir, Direction::Left) << "the view faces the new way";
    EXPECT_TRUE(r.controller->IsInputLocked()) << "the input delay runs after a failed move too";
    EXPECT_FLOAT_EQ(r.controller->inputDelayTimer.TargetTime, 0.05f);
    EXPECT_EQ(r.Energy(), 10);
    EXPECT_EQ(r.controller->HistoryList().size(), 2u);
    EXPECT_EQ(r.controller->playerTotalStep->Value(), 0);
}

// The slides differ by 0.165 s for one cell more: 0.495 s over two cells and 0.66 s over three. A
// plain step does not follow that scale and takes the short 0.05 s, the same as a failed move.
TEST(PlaybackTurns, TheInputDelayGrowsWithTheLengthOfTheMove) {
    struct Case {
        const char* name;
        std::string board;
        float delay;
    };
    const Case cases[] = {
        {"one step", Row("_P _ _ _ _ _G # # # #"), 0.05f},
        {"a slide over three cells", Row("_P i i _ _ _G # # # #"), 0.66f},
        {"a slide over two cells", Row("_P i _ _ _ _G # # # #"), 0.495f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleRun r;
        r.MakeLevel(c.board, 0);
        r.OpenAndPlay();
        r.controller->TryMove(Direction::Right);
        EXPECT_NEAR(r.controller->inputDelayTimer.TargetTime, c.delay, 1e-5f);
    }
}

// The limit is 1 and the goal is next to the cat, so one move uses the last energy and wins. The
// clear has to be decided before the death, or the level could not be won with its exact number of
// steps.
TEST(PlaybackTurns, TheLastEnergyOnTheWinningMoveClearsInsteadOfDying) {
    PuzzleRun r;
    auto* level = r.MakeLevel(Row("_ _P _G _ # # # # # #"), 1);
    r.OpenAndPlay();
    r.controller->TryMove(Direction::Right);
    EXPECT_EQ(r.Energy(), 0);
    EXPECT_EQ(r.controller->HistoryList().size(), 3u);
    EXPECT_EQ(r.controller->statistic.deathCount, 0);
    const auto* progress = r.w.level->GetLevelProgress(level);
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isLevelCleared);
    EXPECT_TRUE(r.controller->isPlaybackLocked->Value()) << "locked for good at the clear";
}

TEST(PlaybackTurns, RunningOutOfEnergyRestartsFromTheStartWithInputLockedThroughout) {
    PuzzleRun r;
    r.MakeLevel(Corridor, 2);
    r.OpenAndPlay();
    const std::string start = r.Shown();
    int reborn = 0;
    // Counts the restarts, which lets the loop below stop at the first one and the check after it
    // prove there was no second.
    auto sub = r.controller->onReborn->AddListener([&] { ++reborn; });
    ASSERT_TRUE(r.Moves("RR"));
    EXPECT_EQ(r.controller->statistic.deathCount, 1);
    EXPECT_EQ(r.controller->HistoryList().size(), 3u) << "no entry for the deadly turn";
    // Moves and undos are tried in each frame of the restart and must all be ignored. The cap of
    // 200 frames keeps a restart that never comes from hanging the test.
    for (int frame = 0; frame < 200 && reborn == 0; ++frame) {
        EXPECT_TRUE(r.controller->IsInputLocked()) << "frame " << frame;
        r.controller->TryMove(Direction::Left);
        r.controller->OnClickUndo();
        r.w.world.StepFrames(1);
    }
    ASSERT_EQ(reborn, 1);
    // This reads the controller's own lock, since `IsInputLocked` is also true while a dialogue is
    // open.
    EXPECT_FALSE(r.controller->isPlaybackLocked->Value());
    EXPECT_EQ(r.Shown(), start);
    EXPECT_EQ(r.Energy(), 2);
    EXPECT_EQ(r.controller->currPlayerDirection, Direction::Right);
    EXPECT_EQ(r.controller->HistoryList().size(), 2u);
    EXPECT_TRUE(r.controller->currPlayer->GetGameObject()->ActiveSelf()) << "the cat is back";
    EXPECT_EQ(r.controller->statistic.deathCount, 1) << "the statistic runs on over the restart";
    EXPECT_EQ(r.controller->statistic.undoUseCount, 0);
}

// Twenty pairs make 40 moves between x = 1 and x = 0. Energy reads 0 the whole time without
// causing a death, because it is switched off, while the total step counter still runs.
TEST(PlaybackTurns, ALevelWithoutAStepLimitNeverSpendsEnergyOrDies) {
    PuzzleRun r;
    r.MakeLevel(Corridor, 0);
    r.OpenAndPlay();
    std::string moves;
    for (int i = 0; i < 20; ++i)
        moves += "LR";
    ASSERT_TRUE(r.Moves(moves));
    EXPECT_FALSE(r.controller->isEnergyEnabled->Value());
    EXPECT_EQ(r.Energy(), 0);
    EXPECT_EQ(r.controller->statistic.deathCount, 0);
    EXPECT_EQ(r.controller->playerTotalStep->Value(), 40);
}

// Sixteen pairs and one more left make 33 turns. With 34 entries kept, 2 base and 32 turns, the
// oldest turn has been dropped and the base entries have stayed at the front, where reset can
// still reach them.
TEST(PlaybackTurns, TheHistoryKeepsTheLimitOfTurnsAfterItsTwoBaseEntries) {
    PuzzleRun r;
    r.MakeLevel(Corridor, 0);
    r.OpenAndPlay();
    std::string moves;
    for (int i = 0; i < 16; ++i)
        moves += "LR";
    moves += "L";
    ASSERT_TRUE(r.Moves(moves));
    const auto history = r.controller->HistoryList();
    ASSERT_EQ(history.size(), 34u);
    // The first turn (left) is gone: entry 2 is the second turn, which went right back to the start.
    EXPECT_EQ(history[2].playerDirection, Direction::Right);
    EXPECT_EQ(history[2].playerCoord, history[0].playerCoord);
    EXPECT_EQ(history[1].playerCoord, history[0].playerCoord);
    EXPECT_EQ(history.back().playerCoord, r.Player()->coord) << "the last entry is the live board";
}

// Undoing "LR" leaves the board as after "L": energy goes 10, 9, 8 and back to 9, and the history
// holds the two base entries and one turn. At the base neither button does anything, and neither
// use is counted.
TEST(PlaybackTurns, UndoAndResetGoBackToTheEntriesTheyName) {
    struct Case {
        const char* name;
        const char* moves;
        bool reset;        // else undo
        const char* board; // expected; empty = the start
        int energy, undos, resets;
        std::size_t history;
    };
    const Case cases[] = {
        {"undo at the base does nothing", "", false, "", 10, 0, 0, 2},
        {"undo after a push brings the block back", "R", false, "", 10, 1, 0, 2},
        {"undo of the second turn keeps the first", "LR", false, "L", 9, 1, 0, 3},
        {"reset after five turns", "LRLRR", true, "", 10, 0, 1, 2},
        {"reset at the base does nothing", "", true, "", 10, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleRun r;
        r.MakeLevel(Row("_ _P _R _ _ _ _ _ _ _G"), 10);
        r.OpenAndPlay();
        const std::string start = r.Shown();
        std::string expected = start;
        // The expected board is made by playing its moves first and then resetting. That reset
        // would count as a use, so the counter is set back to 0 before the case itself begins.
        if (*c.board) {
            ASSERT_TRUE(r.Moves(c.board));
            expected = r.Shown();
            r.controller->OnClickReset();
            r.Settle();
            r.controller->statistic.resetUseCount = 0;
        }
        ASSERT_TRUE(r.Moves(c.moves));
        // Taken after the moves because the total also includes any steps played to make the
        // expected board.
        const int steps = r.controller->playerTotalStep->Value();
        // The last move's input delay would otherwise swallow the click.
        ASSERT_TRUE(r.WaitUnlocked());
        if (c.reset)
            r.controller->OnClickReset();
        else
            r.controller->OnClickUndo();
        EXPECT_EQ(r.Shown(), expected);
        EXPECT_EQ(r.Energy(), c.energy);
        EXPECT_EQ(r.controller->statistic.undoUseCount, c.undos);
        EXPECT_EQ(r.controller->statistic.resetUseCount, c.resets);
        EXPECT_EQ(r.controller->HistoryList().size(), c.history);
        EXPECT_EQ(r.controller->playerTotalStep->Value(), steps) << "going back counts no steps down";
        // The facing after undoing a turn is left out, since it need not be the one at the start.
        if (c.reset || !*c.moves)
            EXPECT_EQ(r.controller->currPlayerDirection, Direction::Right) << "facing as at the start";
    }
}

TEST(PlaybackTurns, InputIsIgnoredWhileSomethingHoldsIt) {
    struct Case {
        const char* name;
        std::function<void(PuzzleRun&)> hold;
    };
    const Case cases[] = {
        {"the input delay", [](PuzzleRun& r) { r.controller->TryMove(Direction::Left); }},
        {"a popup", [](PuzzleRun& r) { r.controller->isPausedByPopup->SetValue(true); }},
        {"a settings popup opened on the shipped popup canvas",
         [](PuzzleRun& r) {
             using namespace Brasko::Module::UI::Popup;
             // The popup singleton comes with the canvas, so the canvas is made first and given a
             // frame before the instance is asked for.
             Engine::Instantiate(Engine::Assets::Load<Engine::Prefab>("Prefabs/UI/PopupCanvas"));
             r.w.world.StepFrames(1);
             PopupSingleton* popups = nullptr;
             ASSERT_TRUE(PopupSingleton::TryGetInstance(popups));
             auto* settings = Engine::Assets::Load<Engine::Prefab>("Prefabs/UI/Popup_Settings");
             ASSERT_TRUE(popups->OpenLayer(settings->Root()->GetComponent<Layer::LayerPopup_Default>()));
         }},
        {"a dialogue",
         [](PuzzleRun&) {
             Engine::GameObject::Create("Dialogue")->AddComponent<ShowingDialogue>()->Show(true);
         }},
        {"a cut-scene",
         [](PuzzleRun&) {
             Engine::GameObject::Create("Cartoon")->AddComponent<ShowingCartoon>()->Show(true);
         }},
        {"the controller's own lock", [](PuzzleRun& r) { r.controller->isPlaybackLocked->SetValue(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleRun r;
        r.MakeLevel(Corridor, 10);
        r.OpenAndPlay();
        c.hold(r);
        // The state is read after the hold because the input delay case makes a move of its own:
        // it begins with three history entries and 9 energy. It also has a turn behind it, so an
        // undo or reset let through would show there.
        const std::string before = r.Shown();
        const std::size_t entries = r.controller->HistoryList().size();
        const int energy = r.Energy();
        EXPECT_TRUE(r.controller->IsInputLocked());
        r.controller->TryMove(Direction::Right);
        r.controller->OnClickUndo();
        r.controller->OnClickReset();
        EXPECT_EQ(r.Shown(), before);
        EXPECT_EQ(r.controller->HistoryList().size(), entries);
        EXPECT_EQ(r.Energy(), energy);
    }
}

// With a limit of 1 the single step kills the cat and starts the restart. Destroying the
// controller then leaves that restart waiting, and the 2 s give it time to go on and log an error
// if it still touched the controller.
TEST(PlaybackTurns, TheRestartNeverTouchesAControllerDestroyedOnTheWay) {
    PuzzleRun r;
    r.MakeLevel(Corridor, 1);
    r.OpenAndPlay();
    r.controller->TryMove(Direction::Right);
    ASSERT_EQ(r.controller->statistic.deathCount, 1);
    Engine::Destroy(r.controller->GetGameObject());
    r.w.world.StepSeconds(2.0);
    EXPECT_EQ(r.Errors(), "");
}

} // namespace

namespace {

// On a tie such as (0.7, 0.7) the horizontal axis wins. A value whose stronger axis is weak, such
// as 0.3, gives no direction at all, so the result is an empty optional and not `Direction::None`.
TEST(PuzzleKeyInput, TheStrongerAxisOfAMoveValueNamesTheDirection) {
    using Tovrin::Core::Puzzle::Playback::PlayComponent::PuzzleKeyInput;
    struct Case {
        Engine::Vector2 value;
        std::optional<Direction> dir;
    };
    const Case cases[] = {
        {{1, 0}, Direction::Right}, {{-1, 0}, Direction::Left},       {{0, 1}, Direction::Up},
        {{0, -1}, Direction::Down}, {{0.7f, 0.7f}, Direction::Right}, {{0.3f, -0.9f}, Direction::Down},
        {{0, 0}, std::nullopt},     {{0.2f, -0.3f}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PuzzleKeyInput::DirectionOf(c.value), c.dir) << c.value.x << ", " << c.value.y;
}

} // namespace
