#include <gtest/gtest.h>

#include <functional>

#include "PlaybackFixture.h"
#include "framework/Runtime/Module.Transition/TransitionSingleton.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Prefab.h"

namespace {

using namespace PlaybackTesting;
using Brasko::Module::Transition::TransitionSingleton;

std::string Row(std::string_view row) {
    return Board({"# # # # # # # # # #", "# # # # # # # # # #", "# # # # # # # # # #", row});
}

// The restart and every exit happen behind the shipped transition's cover: the board is put back, or the
// next scene asked for, only once the screen is covered, and never before the turn that led there.
TEST(PlaybackTransitions, TheRestartAndTheExitsHappenBehindTheCover) {
    struct Case {
        const char* name;
        const char* board;
        int stepLimit;
        std::function<void(PuzzleRun&)> trigger;
        // Whether the change behind the cover has happened.
        std::function<bool(PuzzleRun&, const std::string& start)> changed;
    };
    const Case cases[] = {
        {"a restart after the last energy", "_ _P _ _ _ _ _ _ _ _G", 1,
         [](PuzzleRun& r) { r.controller->TryMove(Direction::Right); },
         [](PuzzleRun& r, const std::string& start) { return r.Shown() == start; }},
        {"the back button", "_ _P _ _ _ _ _ _ _ _G", 5,
         [](PuzzleRun& r) { r.controller->OnClickBackToDuredeHouse(); },
         [](PuzzleRun& r, const std::string&) { return !r.controller->RequestedScene().empty(); }},
        {"a clear", "_ _P _G _ _ _ _ _ _ _", 5, [](PuzzleRun& r) { r.controller->TryMove(Direction::Right); },
         [](PuzzleRun& r, const std::string&) { return !r.controller->RequestedScene().empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleRun r;
        r.MakeLevel(Row(c.board), c.stepLimit);
        Engine::Instantiate(Engine::Assets::Load<Engine::Prefab>("Prefabs/TransitionSingleton"));
        r.OpenAndPlay();
        if (HasFatalFailure())
            return;
        EXPECT_FALSE(TransitionSingleton::IsActive()) << "the start uncovered the level";
        r.w.world.StepSeconds(1.0);
        const std::string start = r.Shown();
        c.trigger(r);
        if (c.changed(r, start)) {
            // The restart's board is the start again only after the cover; a turn that moved shows
            // another board first.
            ADD_FAILURE() << "changed before any cover";
            continue;
        }
        bool coveredWhenChanged = false, changed = false;
        for (int frame = 0; frame < 400 && !changed; ++frame) {
            r.w.world.StepFrames(1);
            if (c.changed(r, start)) {
                changed = true;
                coveredWhenChanged = TransitionSingleton::IsActive();
            }
        }
        ASSERT_TRUE(changed);
        EXPECT_TRUE(coveredWhenChanged);
        EXPECT_EQ(r.Errors(), "");
    }
}

// After a restart the cover lifts again and play goes on.
TEST(PlaybackTransitions, TheRestartUncoversAndGivesPlayBack) {
    PuzzleRun r;
    r.MakeLevel(Row("_ _P _ _ _ _ _ _ _ _G"), 1);
    Engine::Instantiate(Engine::Assets::Load<Engine::Prefab>("Prefabs/TransitionSingleton"));
    r.OpenAndPlay();
    r.TipsRead();
    int reborn = 0;
    auto sub = r.controller->onReborn->AddListener([&] { ++reborn; });
    r.controller->TryMove(Direction::Right);
    ASSERT_TRUE(r.w.world.StepUntil([&] { return reborn == 1; }, 400));
    EXPECT_TRUE(r.w.world.StepUntil([&] { return !TransitionSingleton::IsActive(); }, 200));
    EXPECT_TRUE(r.WaitUnlocked());
    EXPECT_TRUE(r.controller->currPlayer->GetGameObject()->ActiveSelf());
    EXPECT_EQ(r.Errors(), "");
}

} // namespace
