/*
 * Plays hints on a small three-row board and checks what a player would see: the warning, the
 * popup, the bubble, the sign and bar on the cat's figure, and the energy left. A run builds the
 * level with a stored solution, opens the puzzle scene, sets prices and energy, and then waits
 * until input is unlocked. Tests buy a hint through the hint system and play moves through the
 * same run, so hint, move history and figure share one state. Where an animation has to be caught
 * while it still plays, the moves are made without the half second that normally follows each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "../PlaybackFixture.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Hint/HintSystem.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Hint.h"
#include "game/Scripts/Module.Tooltip/TooltipSingleton.h"
#include "platform/skeletal/SkeletonComponent.h"

namespace {

using namespace PlaybackTesting;
using Tovrin::Core::Puzzle::Playback::PlayComponent::Hint::CatGptGraphic;
using Tovrin::Core::Puzzle::Playback::PlayComponent::Hint::HintSystem;
using Tovrin::Module::SaveLoad::Architecture::HintType;
using Tovrin::Module::Tooltip::TooltipSingleton;

// Three open rows: the goal lies nine steps to the right of the cat, and up and down are free moves off
// the hint's path.
const std::string Field = Board({"# # # # # # # # # #", "# # # # # # # # # #", "_ _ _ _ _ _ _ _ _ _",
                                 "_P _ _ _ _ _ _ _ _ _G", "_ _ _ _ _ _ _ _ _ _"});

// Uses the fixture's own letter mapping, so a stored solution and the moves played against it are
// written in the same letters.
std::vector<Direction> Dirs(std::string_view moves) {
    std::vector<Direction> out;
    for (char c : moves)
        out.push_back(DirOf(c));
    return out;
}

/// The shipped puzzle scene on `Field` with a stored solution, hint prices and energy, and a bare guide
/// bubble in the scene so that the hints' bubbles can open.
struct HintRun {
    PuzzleRun r;
    HintSystem* hints = nullptr;

    // The defaults give the straight walk of nine steps to the goal and 30 steps of energy, enough
    // to follow it with moves to spare. Prices and ratios go in through the callback of Open,
    // while the hint energy has to wait until Open is done.
    explicit HintRun(int hintEnergy, std::string_view solution = "RRRRRRRRR", int stepLimit = 30) {
        auto* level = r.MakeLevel(Field, stepLimit);
        level->solutions.push_back({static_cast<int>(solution.size()), Dirs(solution)});
        r.Open([&] {
            r.w.hint->hintPrice.Set(HintType::Half, 10);
            r.w.hint->hintPrice.Set(HintType::Full, 25);
            r.w.hint->hintRatio.Set(HintType::Half, 0.5f);
            r.w.hint->hintRatio.Set(HintType::Full, 1.0f);
        });
        // A fatal failure inside Open ends only that call, so the constructor checks for it here.
        // `hints` then stays null.
        if (::testing::Test::HasFatalFailure())
            return;
        r.w.hint->data.hintEnergy = hintEnergy; // the save has been read by now
        hints = Engine::FindObjectOfType<HintSystem>();
        EXPECT_TRUE(r.WaitUnlocked()) << r.Errors();
    }

    CatGptGraphic* Figure() const { return r.controller->Player()->GptGraphic(); }
    // Track 0 carries the figure's own animation, such as the end or the cancelling of a hint, and
    // track 1 the direction sign. A track with nothing on it gives an empty name instead of a null
    // access.
    std::string Track(int track) const {
        auto* skeleton = Figure()->GetComponent<Skeletal::SkeletonComponent>();
        auto entry = skeleton->GetAnimationState()->GetCurrent(track);
        return entry ? entry->AnimationName() : std::string();
    }
    float Bar() const { return Figure()->hintEnergySlider->Value(); }
    int HintEnergy() const { return r.w.hint->HintEnergy(); }
    std::string WarningKey() const { return hints->warningLabel->key; }
    bool WarningShown() const { return hints->warningPopup->GetGameObject()->ActiveSelf(); }
    // Null when no bubble is open, which is how the tests tell that one has closed.
    const Tovrin::Module::Tooltip::Architecture::SO_Tooltip* Bubble() const {
        return Engine::FindObjectOfType<TooltipSingleton>()->Current();
    }
    // Starts the hint directly, without opening the popup first, and returns once everything has
    // settled. Tests that need the state in between call StartHint themselves.
    void Buy(HintType type) {
        hints->StartHint(static_cast<int>(type));
        r.Settle();
    }
    // The half second lets the sign and the bar catch up with the move before they are read.
    void Move(char c) {
        ASSERT_TRUE(r.Moves(std::string(1, c)));
        r.w.world.StepSeconds(0.5);
    }
};

// Ties go to the even neighbour: half of 9 is 4.5 and gives 4, half of 11 is 5.5 and gives 6, half
// of 5 is 2.5 and gives 2. Rounding ties up would give 5 and 3 for the first and the last.
TEST(HintSystem, TheHintCoversItsShareOfTheSolutionRoundedHalfToEven) {
    struct Case {
        float ratio;
        std::size_t length;
        int moves;
    } const cases[] = {{0.5f, 9, 4}, {0.5f, 11, 6}, {0.5f, 7, 4}, {0.5f, 5, 2}, {1.0f, 9, 9}, {0.0f, 9, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(HintSystem::CoveredMoves(c.ratio, c.length), c.moves) << c.ratio << " of " << c.length;
}

TEST(HintSystem, ARefusedHintShowsItsMessageAndSpendsNothing) {
    struct Case {
        const char* name;
        std::string movesFirst;
        bool startOne;
        std::string key;
    } const cases[] = {
        {"after a move", "R", false, "Puzzle_HintMsg_PleaseReset"},
        {"while a hint runs", "", true, "Puzzle_HintMsg_AlreadyEnabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With 40 energy the refusal can't come from the price: even after a half hint for 10, the
        // 30 left would pay the 25 of a full one.
        HintRun h(40);
        if (c.startOne)
            h.Buy(HintType::Half);
        for (char m : c.movesFirst)
            h.Move(m);
        const int energy = h.HintEnergy();
        h.hints->OnClickOpenHint();
        EXPECT_TRUE(h.WarningShown());
        EXPECT_EQ(h.WarningKey(), c.key);
        EXPECT_FALSE(h.hints->hintPopup->IsActive()) << "the popup stays closed";
        // The popup isn't the only guard. Starting a hint directly must be refused in the same
        // situations.
        h.hints->StartHint(static_cast<int>(HintType::Full));
        EXPECT_EQ(h.HintEnergy(), energy) << "nothing more is spent";
    }
}

TEST(HintSystem, WithoutEnoughEnergyTheButtonFailsAndTheEnergyBubbleOpensUntilThreeSteps) {
    HintRun h(5);
    h.hints->StartHint(static_cast<int>(HintType::Full));
    EXPECT_FALSE(h.hints->isEnabled);
    EXPECT_EQ(h.HintEnergy(), 5);
    EXPECT_TRUE(h.hints->btns.Find(HintType::Full)->Get()->failedPopup->ActiveSelf());
    EXPECT_EQ(h.Bubble(), h.hints->energyNotEnoughTip);
    // Holds the step energy at which the bubble opened, here the full 30. The bubble closes when
    // three steps have been spent since, at 27, and the field goes back to -1.
    EXPECT_EQ(h.hints->energyNotEnoughEnabled, 30);
    h.Move('R');
    h.Move('R');
    EXPECT_EQ(h.Bubble(), h.hints->energyNotEnoughTip) << "two steps keep it";
    h.Move('R');
    EXPECT_EQ(h.Bubble(), nullptr) << "the third step closes it";
    EXPECT_EQ(h.hints->energyNotEnoughEnabled, -1);
}

TEST(HintSystem, BoughtAtTheStartItSpendsOnceAndTheFigureShowsTheFirstDirectionAndAFullBar) {
    HintRun h(30, "URRRRRRRRRD");
    h.hints->OnClickOpenHint();
    h.r.Settle();
    ASSERT_TRUE(h.hints->hintPopup->IsActive());
    EXPECT_TRUE(h.hints->btns.Find(HintType::Full)->Get()->group->ActiveSelf()) << "the price shows";
    EXPECT_EQ(h.hints->btns.Find(HintType::Full)->Get()->priceLabel->Text(), "25");
    h.Buy(HintType::Full);
    EXPECT_FALSE(h.hints->hintPopup->IsActive()) << "buying closes the popup";
    EXPECT_EQ(h.HintEnergy(), 5);
    // The second start meets a running hint and is refused, so the energy stays at 30 - 25 = 5.
    h.hints->StartHint(static_cast<int>(HintType::Full));
    EXPECT_EQ(h.HintEnergy(), 5) << "spent once";
    EXPECT_TRUE(h.hints->isEnabled);
    EXPECT_EQ(h.hints->maxIndex, 11);
    EXPECT_EQ(h.Track(1), "sign_up");
    EXPECT_TRUE(h.Figure()->IsHintShown());
    EXPECT_FLOAT_EQ(h.Bar(), 1.0f);
    // The figure hangs under one parent while a hint shows and under another when idle.
    EXPECT_EQ(h.Figure()->GetTransform()->Parent(), h.Figure()->parentOnHint.Get());
}

TEST(HintSystem, AHalfHintFollowsMoveByMoveAndEndsDoneAtItsShare) {
    HintRun h(30, "URRRRRRRRRD"); // 11 moves: a half hint covers 6
    h.Buy(HintType::Half);
    ASSERT_EQ(h.hints->maxIndex, 6);
    const std::string path = "URRRRR";
    // After move i the sign points to move i + 1, which is R for all five rounds, as only the
    // first move goes up. The bar falls by a sixth each time, from 5/6 to 1/6.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        h.Move(path[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(h.hints->isEnabled);
        EXPECT_EQ(h.Track(1), "sign_right");
        EXPECT_NEAR(h.Bar(), 1.0f - (i + 1) / 6.0f, 1e-5f);
    }
    // Played without waiting, because hint_end has to be seen before it finishes. The figure hides
    // only after the settling below.
    ASSERT_TRUE(h.r.Moves("R"));
    EXPECT_FALSE(h.hints->isEnabled) << "the sixth move completes the hint";
    EXPECT_EQ(h.Track(0), "hint_end");
    EXPECT_EQ(h.Track(1), "sign_none");
    h.r.Settle();
    EXPECT_FALSE(h.Figure()->IsHintShown());
    EXPECT_EQ(h.Figure()->GetTransform()->Parent(), h.Figure()->parentOnIdle.Get());
    h.Move('R');
    EXPECT_EQ(h.Track(1), "sign_none") << "the remaining moves get no sign";
}

TEST(HintSystem, AWrongMoveCancelsAndOpensTheCancelBubble) {
    HintRun h(30);
    h.Buy(HintType::Full);
    h.Move('R');
    // The solution wants R here. The energy is read as 30 - 2 = 28 because the wrong step is spent
    // as well, and the cancel bubble uses the same field as the energy bubble.
    ASSERT_TRUE(h.r.Moves("U"));
    EXPECT_FALSE(h.hints->isEnabled);
    EXPECT_EQ(h.Track(0), "hint_cancelled");
    EXPECT_EQ(h.Bubble(), h.hints->hintCancelTip);
    EXPECT_EQ(h.hints->energyNotEnoughEnabled, 28);
}

TEST(HintSystem, UndoAndResetMoveTheSignBackAndRefillTheBar) {
    HintRun h(30, "URRRRRRRRRD");
    h.Buy(HintType::Full);
    h.Move('U');
    h.Move('R');
    ASSERT_NEAR(h.Bar(), 1.0f - 2.0f / 11.0f, 1e-5f);
    // One undo leaves a single move in the history, so the sign returns to the second direction
    // and the bar to 10/11.
    h.r.controller->OnClickUndo();
    h.r.w.world.StepSeconds(0.5);
    EXPECT_TRUE(h.hints->isEnabled);
    EXPECT_EQ(h.Track(1), "sign_right");
    EXPECT_NEAR(h.Bar(), 1.0f - 1.0f / 11.0f, 1e-5f);
    h.r.controller->OnClickReset();
    h.r.w.world.StepSeconds(0.5);
    EXPECT_TRUE(h.hints->isEnabled) << "a reset starts the hint over";
    EXPECT_EQ(h.Track(1), "sign_up");
    EXPECT_FLOAT_EQ(h.Bar(), 1.0f);
}

TEST(HintSystem, ADeathDuringTheHintStartsItOverFromItsFirstDirection) {
    // A stored walk longer than the step limit: following it runs the energy out.
    HintRun h(30, "UDUDUDRRRRRRRRR", 5);
    h.r.TipsRead();
    h.Buy(HintType::Full);
    // Four of the five steps are spent and the fifth direction, U, is next. The first direction is
    // U too, so after the death only the bar, back from 11/15 to full, proves that the hint
    // started over.
    ASSERT_TRUE(h.r.Moves("UDUD"));
    h.r.w.world.StepSeconds(0.5);
    ASSERT_EQ(h.Track(1), "sign_up");
    ASSERT_TRUE(h.r.Moves("U")); // the last step of energy: the cat dies and the level restarts
    ASSERT_TRUE(h.r.WaitUnlocked()) << "reborn";
    h.r.Settle();
    EXPECT_EQ(h.r.Energy(), 5);
    EXPECT_TRUE(h.hints->isEnabled) << "the hint survives the death";
    EXPECT_EQ(h.Track(1), "sign_up");
    EXPECT_FLOAT_EQ(h.Bar(), 1.0f);
}

TEST(HintSystem, AHintLongerThanTheHistoryComparesOnlyTheMovesStillKept) {
    // Forty moves back and forth, then the goal: more moves than the history keeps (32).
    std::string solution;
    for (int i = 0; i < 20; ++i)
        solution += "UD";
    solution += "RRRRRRRRR";
    // The solution has 49 moves, so the limit of 60 keeps the cat alive through the whole test.
    HintRun h(30, solution, 60);
    h.Buy(HintType::Full);
    for (std::size_t i = 0; i < 36; ++i)
        ASSERT_TRUE(h.r.Moves(std::string(1, solution[i])));
    h.r.Settle();
    ASSERT_EQ(h.r.controller->HistoryList().size(), 34u) << "the history dropped its oldest moves";
    EXPECT_TRUE(h.hints->isEnabled) << "the kept moves match the solution's tail";
    // The next move has index 36, and in the back-and-forth part even indices are U.
    EXPECT_EQ(h.Track(1), "sign_up");
    h.Move('R'); // the solution says up
    EXPECT_FALSE(h.hints->isEnabled);
}

TEST(HintSystem, ThePopupTogglesButIgnoresAPressWhileItAnimates) {
    HintRun h(30);
    h.hints->OnClickOpenHint();
    // Two frames leave the popup in the middle of its opening animation.
    h.r.w.world.StepFrames(2);
    h.hints->OnClickOpenHint();
    h.r.Settle();
    EXPECT_TRUE(h.hints->hintPopup->IsActive()) << "the second press came while it opened";
    EXPECT_TRUE(h.hints->hintPopup->hintClosePanel->ActiveSelf());
    h.hints->OnClickOpenHint();
    h.r.Settle();
    EXPECT_FALSE(h.hints->hintPopup->IsActive()) << "the button closes an open popup";
    EXPECT_FALSE(h.hints->hintPopup->hintClosePanel->ActiveSelf());
}

TEST(HintSystem, ABoughtTypeCostsNothingAgainAndHidesItsPrices) {
    HintRun h(30);
    h.Buy(HintType::Full);
    // The solution starts with R, so this cancels the hint. The reset that follows is needed
    // because a hint is refused once a move has been made.
    h.Move('U'); // cancelled
    h.r.controller->OnClickReset();
    h.r.w.world.StepSeconds(0.5);
    h.hints->OnClickOpenHint();
    h.r.Settle();
    // Buying the full hint hides the price of the half hint as well. The 5 energy left would not
    // cover its price of 10, so the start below succeeds only because it is free.
    for (HintType type : {HintType::Half, HintType::Full})
        EXPECT_FALSE(h.hints->btns.Find(type)->Get()->group->ActiveSelf()) << static_cast<int>(type);
    h.Buy(HintType::Half);
    EXPECT_TRUE(h.hints->isEnabled);
    EXPECT_EQ(h.HintEnergy(), 5) << "free";
}

} // namespace
