/*
 * Checks the timing and choice of skeletal animations on the puzzle's blocks and cat: chained
 * explosions, activation glow, end pieces, move animations and the clear pose. Most tests open a
 * one-row level, make a move and read the tracks, either at once for what the turn queued or frame
 * by frame for when it happens. Blocks are looked up by their cell where order matters. One test
 * needs no level and drives the mix and delay helper on a bare figure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "../PlaybackFixture.h"
#include "game/Scripts/Core.Puzzle/Playback/Effect/EffectHandler.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Explosive.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Player.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/AnimationEntity/IEntityAnimListener.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Prefab.h"
#include "support/HeadlessWorld.h"

namespace {

using namespace PlaybackTesting;
using Tovrin::Core::Puzzle::Entity::Enum::EntityState;
using Tovrin::Core::Puzzle::Playback::Effect::EffectHandler;
using Tovrin::Core::Puzzle::Playback::Graphic::EntityGraphic;
using Tovrin::Core::Puzzle::Playback::Graphic::EntityGraphic_Explosive;

// The row under test comes fourth, below three rows of #, and its first entry is x 0.
std::string Row(std::string_view row) {
    return Board({"# # # # # # # # # #", "# # # # # # # # # #", "# # # # # # # # # #", row});
}

// An empty string means that nothing is playing on the track, whether it has no entry or an empty
// animation. A view without an animation state answers "(no figure)", which matches no expected
// name.
std::string MainAnimation(const EntityGraphic& view, int track = 0) {
    auto* state = view.Anim();
    if (!state)
        return "(no figure)";
    auto entry = state->GetCurrent(track);
    return entry && !entry->IsEmptyAnimation() ? entry->AnimationName() : "";
}

// What a standing block plays for its state.
std::string StateAnimation(const EntityGraphic& view) {
    // Every state other than Activated counts as idle here, so the result holds only for a block
    // that has not burst.
    return view.currDataCached.state == EntityState::Activated ? "activated" : "idle";
}

// Keeps the order of the controller's instances, which need not run from left to right. Tests that
// depend on position sort by coord.x instead.
std::vector<EntityGraphic_Explosive*> Explosives(const PlaybackHandler& controller) {
    std::vector<EntityGraphic_Explosive*> views;
    for (const auto& ref : controller.entityInstances)
        if (auto* view = dynamic_cast<EntityGraphic_Explosive*>(ref.Get()))
            views.push_back(view);
    return views;
}

// A row of three blocks pushed from the left blows up outward from the push: 0.1 s, 0.25 s and 0.4 s after
// the turn, each with a camera shake, and the board's figures (not the sprites) show it.
TEST(SkeletalViews, AChainExplodesOutwardFromThePushOneCellAtATime) {
    PuzzleRun r;
    r.MakeLevel(Row("_P _E _E _E _ _ _ _ _ _G"), 10);
    r.OpenAndPlay();
    auto* effects = Engine::FindObjectOfType<EffectHandler>();
    ASSERT_NE(effects, nullptr);
    // Remembered before any blast, so the pivot can be checked for coming back to exactly this
    // place.
    const auto rest = effects->camShakePivot->LocalPosition();
    // Collected once before the move, so the same views are watched through the whole chain.
    const auto blocks = Explosives(*r.controller);
    ASSERT_EQ(blocks.size(), 3u);
    for (auto* block : blocks) {
        ASSERT_NE(block->Anim(), nullptr) << "the shipped block draws with its figure";
        EXPECT_FALSE(block->body->Enabled()) << "and hides its sprite";
        EXPECT_EQ(MainAnimation(*block), StateAnimation(*block));
    }
    r.controller->TryMove(Direction::Right);
    std::map<int, double> explodedAt; // by the block's cell
    // Counts the blasts that find a shake at most 1.5 frames old. The shake of the blast before
    // would be about 0.15 * 64 = 9.6 frames old by then, so it cannot be mistaken for a new one.
    int freshShakes = 0;
    const double frame = 1.0 / 64.0;
    // One frame is stepped at the top of the loop, so t is the time already passed when the blocks
    // are read, starting at one frame. Since 1/64 is exact in binary, adding it up brings no
    // rounding drift.
    for (double t = frame; t < 1.0; t += frame) {
        r.w.world.StepFrames(1);
        for (auto* block : blocks)
            if (!explodedAt.count(block->currDataCached.coord.x) && MainAnimation(*block) == "exploded") {
                // Only the first frame that shows "exploded" is recorded; the count check above
                // keeps later frames from overwriting it.
                explodedAt[block->currDataCached.coord.x] = t;
                // Each block's blast starts a shake of its own, replacing the one before.
                if (effects->ShakeTween().IsActive() && effects->ShakeTween().Elapsed() <= 1.5 * frame)
                    ++freshShakes;
            }
    }
    ASSERT_EQ(explodedAt.size(), 3u);
    // A sequence starts counting on the frame after the turn: one frame late, within a frame's rounding.
    const double expected[] = {0.1, 0.25, 0.4};
    // The map runs through the cells in rising x, which is also the order away from a push that
    // comes from the left, so expected[i] belongs to the i-th block.
    int i = 0;
    double previous = 0.0;
    for (auto [x, t] : explodedAt) {
        SCOPED_TRACE("block at x " + std::to_string(x));
        // For the first block the centre is 0.1 + 0.0156 = 0.1156, so a burst first seen at 7/64 =
        // 0.109 or 8/64 = 0.125 passes.
        EXPECT_NEAR(t, expected[i] + frame, frame);
        if (i > 0)
            EXPECT_NEAR(t - previous, 0.15, frame) << "one cell further, 0.15 s later";
        previous = t;
        ++i;
    }
    EXPECT_EQ(freshShakes, 3);
    r.Settle();
    // The shakes replace one another, so an offset left behind by one of them would show here as a
    // shifted camera.
    EXPECT_EQ(effects->camShakePivot->LocalPosition(), rest);
    for (auto* block : blocks)
        EXPECT_EQ(block->sortingGroup->SortingOrder(), -5) << "the wreck lies under the standing actors";
    EXPECT_EQ(r.Errors(), "");
}

// Undoing while an explosion still waits makes it happen at once, then shows the state undone to.
TEST(SkeletalViews, AnUndoCompletesAPendingExplosionFirst) {
    PuzzleRun r;
    r.MakeLevel(Row("_P _E _E _E _ _ _ _ _ _G"), 10);
    r.OpenAndPlay();
    r.controller->TryMove(Direction::Right);
    // Input returns before the chain has finished, and that gap is what this test uses.
    ASSERT_TRUE(r.WaitUnlocked());
    const auto blocks = Explosives(*r.controller);
    const auto pending =
        std::count_if(blocks.begin(), blocks.end(), [](auto* b) { return b->PendingExplosion().IsActive(); });
    // Guards the test's own premise: with no explosion waiting, the undo would have nothing to
    // complete and the checks below would pass for no reason.
    ASSERT_GT(pending, 0) << "the last blocks still wait when input comes back";
    r.controller->OnClickUndo();
    // A wait that survived the undo would later play "exploded" on a block that stands again, so
    // both the wait and the shown animation are checked for every block.
    for (auto* block : blocks) {
        EXPECT_FALSE(block->PendingExplosion().IsActive());
        EXPECT_EQ(MainAnimation(*block), StateAnimation(*block)) << block->currDataCached.ToString();
    }
    r.Settle();
    EXPECT_EQ(r.Errors(), "");
}

// The glow of a block a charge reaches starts as the player's move lands; a move shorter than the
// connection delay would ask for a start before now, which starts at once instead.
TEST(SkeletalViews, AnActivationStartsAtOnceWhenItsDelayWouldBeNegative) {
    PuzzleRun r;
    r.MakeLevel(Board({"# # # # # # # # # #", "# # _P # # # # # # #", "# # _E # # # # # # #",
                       "_C _E _ _E _L # # # # #", "# # # # # # # _G # #"}),
                10);
    r.OpenAndPlay();
    // Counts the blocks already lit at the start by adding each comparison as 0 or 1.
    int before = 0;
    for (auto* block : Explosives(*r.controller))
        before += block->currDataCached.state == EntityState::Activated;
    // Nothing is stepped after the move, so the delays read below are the ones the turn set.
    r.controller->TryMove(Direction::Down);
    int activated = 0;
    for (auto* block : Explosives(*r.controller)) {
        if (block->currDataCached.state != EntityState::Activated)
            continue;
        ++activated;
        auto entry = block->Anim()->GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->AnimationName(), "activated");
        EXPECT_FLOAT_EQ(entry->MixDuration(), 0.2f);
        EXPECT_FLOAT_EQ(entry->Delay(), 0.0f);
        // The glow plays on a track of its own, beside the activation on track 0, so both can be
        // checked in the same moment.
        auto glow = block->Anim()->GetCurrent(EntityGraphic_Explosive::GlowTrack);
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(glow->AnimationName(), "electric");
    }
    // The pushed block fills the gap at x 2, so the blocks at 1, 2 and 3 form one line from the
    // charge and all three are lit.
    EXPECT_EQ(activated, 3);
    // Without this, three blocks that were lit from the start would pass as well.
    EXPECT_LT(before, activated) << "the turn activates blocks";
    r.Settle();
    EXPECT_EQ(r.Errors(), "");
}

TEST(SkeletalViews, TheMixAndDelaySettingKeepsTheMixAndNeverStartsBeforeNow) {
    Engine::Testing::HeadlessWorld world;
    // The bare figure prefab is enough, as the helper under test works on a track entry and needs
    // no board.
    auto* object = Engine::Instantiate(Engine::Assets::Load<Engine::Prefab>("Prefabs/Figures/Explosive"));
    auto* state = object->GetComponent<Skeletal::SkeletonComponent>()->GetAnimationState();
    ASSERT_NE(state, nullptr);
    struct Case {
        float delay, expected;
    };
    // The negative delay is raised to 0, zero stays zero, and a positive delay of 0.25 is kept as
    // it is.
    for (const Case c : {Case{-0.16f, 0.0f}, Case{0.0f, 0.0f}, Case{0.25f, 0.25f}}) {
        SCOPED_TRACE(c.delay);
        // Each case begins from a playing idle with a few frames behind it, so the new entry has
        // an animation to mix from and nothing of the previous case's delay remains.
        state->SetAnimation(0, "idle", true);
        world.StepFrames(4);
        auto entry = state->SetAnimation(0, "activated", true);
        EntityGraphic_Explosive::SetMixAndDelay(*entry, 0.2f, c.delay);
        EXPECT_FLOAT_EQ(entry->MixDuration(), 0.2f);
        EXPECT_FLOAT_EQ(entry->Delay(), c.expected);
    }
}

// End pieces show on the open side of a block that has a neighbour on the other side only.
TEST(SkeletalViews, EndPiecesShowOnlyAtTheOpenEndsOfARow) {
    PuzzleRun r;
    // The blocks are at 3, 4 and 5 with free cells on both sides. No move is made, so the pieces
    // seen are the ones set on opening.
    r.MakeLevel(Row("_P _ _E _E _E _ _ _ _ _G"), 10);
    r.OpenAndPlay();
    using Track = std::pair<int, std::string>;
    const int left = EntityGraphic_Explosive::DirTrack(Direction::Left);
    const int right = EntityGraphic_Explosive::DirTrack(Direction::Right);
    // Ordered by x, so begin() is the left end of the row. Each cell holds its left track first
    // and its right track second, which the comparisons below rely on.
    std::map<int, std::vector<Track>> byCell;
    for (auto* block : Explosives(*r.controller))
        for (int track : {left, right})
            byCell[block->currDataCached.coord.x].push_back({track, MainAnimation(*block, track)});
    ASSERT_EQ(byCell.size(), 3u);
    auto it = byCell.begin();
    EXPECT_EQ(it->second, (std::vector<Track>{{left, "dir_left"}, {right, ""}})) << "the row's left end";
    ++it;
    EXPECT_EQ(it->second, (std::vector<Track>{{left, ""}, {right, ""}})) << "between two others";
    ++it;
    EXPECT_EQ(it->second, (std::vector<Track>{{left, ""}, {right, "dir_right"}})) << "the row's right end";
}

// The cat's animation follows the move's axis and result; only left and right moves turn it.
TEST(SkeletalViews, TheCatPlaysTheMovesAnimationAndTurnsOnlyForASideMove) {
    // The rot field is the heading in degrees around y, 0 for right and 180 for left, and turns
    // tells whether a flip should be running just after the move.
    struct Case {
        const char* name;
        const char* board;
        Direction dir;
        const char* animation;
        int rot;
        bool turns;
    };
    // The cat starts out facing right, so a step right needs no flip. The failed moves up and down
    // must also leave the heading at 0.
    const Case cases[] = {
        {"a step right", "_ _P _ _ _ _ _ _ _ _G", Direction::Right, "move_x", 0, false},
        {"a push left", "_ _R _P _ _ _ _ _ _ _G", Direction::Left, "move_x_pushed", 180, true},
        {"a failed move up", "_ _P _ _ _ _ _ _ _ _G", Direction::Up, "move_up_failed", 0, false},
        {"a failed move down", "_ _P _ _ _ _ _ _ _ _G", Direction::Down, "move_down_failed", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PuzzleRun r;
        r.MakeLevel(Row(c.board), 10);
        r.OpenAndPlay();
        auto* cat = r.controller->currPlayer.Get();
        ASSERT_NE(cat->Anim(), nullptr) << "the shipped cat draws with its figure";
        r.controller->TryMove(c.dir);
        EXPECT_EQ(MainAnimation(*cat), c.animation);
        // The idle is already queued behind the move's animation when the move is made, so no
        // later call is needed to bring the cat back to it.
        auto queued = cat->Anim()->GetCurrent(0)->Next();
        ASSERT_NE(queued, nullptr);
        EXPECT_EQ(queued->AnimationName(), "idle") << "the idle follows";
        // The heading changes at once while the figure turns over time. That is why the drawn
        // angle is compared only after settling.
        EXPECT_EQ(cat->currRot, c.rot);
        EXPECT_EQ(cat->FlipTweenRunning().IsActive(), c.turns);
        r.Settle();
        EXPECT_NEAR(cat->animator->GetTransform()->LocalEulerAngles().y, static_cast<float>(c.rot), 1e-3f);
        EXPECT_EQ(r.Errors(), "");
    }
}

// Records every animation broadcast it receives. The test only puts it on an object and registers
// it nowhere.
class AnimListener
    : public Engine::Behaviour,
      public Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity::IEntityAnimListener {
public:
    // Kept in the order of arrival and never cleared, so a listener belongs to one run.
    std::vector<Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity::EntityAnimType> heard;
    void
    OnAnimation(Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity::EntityAnimType t) override {
        heard.push_back(t);
    }
};

// The clear pose lasts its own time, and a dressed cat waves after it and tells the listeners so.
TEST(SkeletalViews, TheClearPoseLastsItsTimeAndADressedCatWavesAfterIt) {
    using Tovrin::Core::Puzzle::Enum::DuredeSkinType;
    using Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity::EntityAnimType;
    // The duration is that of the pose alone; a wave comes after it and is not part of it.
    struct Case {
        DuredeSkinType skin;
        float duration;
        bool waves;
    };
    for (const Case c :
         {Case{DuredeSkinType::Default, 1.0f, false}, Case{DuredeSkinType::Combat, 1.8f, true}}) {
        SCOPED_TRACE(static_cast<int>(c.skin));
        PuzzleRun r;
        r.MakeLevel(Row("_ _P _ _ _ _ _ _ _ _G"), 10);
        r.OpenAndPlay();
        auto* listener = Engine::GameObject::Create("Listener")->AddComponent<AnimListener>();
        auto* cat = r.controller->currPlayer.Get();
        // The skin has to be set before the clear, as it decides both the pose's length and
        // whether a wave follows.
        cat->SetSkin(c.skin);
        auto pose = cat->OnGameClear();
        EXPECT_FLOAT_EQ(pose.Duration(), c.duration);
        r.w.world.StepFrames(2);
        EXPECT_EQ(MainAnimation(*cat), "success_pose");
        // Long enough for the longer pose of 1.8 s to end and the wave to start, even without the
        // two frames stepped before.
        r.w.world.StepSeconds(2.0);
        // The count becomes true for one or more, so this checks that the wave was announced, not
        // how often.
        const bool waved =
            std::count(listener->heard.begin(), listener->heard.end(), EntityAnimType::SuccessReturn);
        EXPECT_EQ(waved, c.waves);
        EXPECT_EQ(MainAnimation(*cat), c.waves ? "success_return" : "success_pose");
    }
}

} // namespace
