/*
 * Plays short boards through the playback controller and checks what the pieces show on their
 * skeletal figures, which clips and smoke puffs go with it, and which skin the cat wears. A level
 * is made first and then opened, and the views are found through the controller's entityInstances
 * or its currPlayer and currGoal. Some checks read the tracks straight after TryMove, to see what
 * the turn itself set. Others step frames first, because smoke and links are looked for as time
 * passes. Before a further move, undo or reset, a test waits until input is unlocked again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../PlaybackFixture.h"
#include "framework/Runtime/Module.Audio/AudioSingleton.h"
#include "framework/Runtime/Module.Audio/Component/AudioPlayerUnit.h"
#include "framework/Runtime/Module.Audio/Component/AudioSourceUnit.h"
#include "game/Scripts/Core.Puzzle/Playback/Effect/EffectHandler.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Charge.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Explosive.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Goal.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Lock.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Player.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace {

using namespace PlaybackTesting;
using Brasko::Module::Audio::AudioSingleton;
using Brasko::Module::Audio::Data::AudioChannel;
using Tovrin::Core::Puzzle::Entity::Enum::EntityState;
using Tovrin::Core::Puzzle::Enum::DuredeSkinType;
using Tovrin::Core::Puzzle::Playback::Effect::EffectHandler;
using Tovrin::Core::Puzzle::Playback::Graphic::EntityGraphic;
using Tovrin::Core::Puzzle::Playback::Graphic::EntityGraphic_Charge;
using Tovrin::Core::Puzzle::Playback::Graphic::EntityGraphic_Lock;

// Places the given row fourth, under three rows of #, so a test names only the cells it cares
// about. The position in the string is the x cell: in "_P _E _E" the player is at 0 and the blocks
// are at 1 and 2.
std::string Row(std::string_view row) {
    return Board({"# # # # # # # # # #", "# # # # # # # # # #", "# # # # # # # # # #", row});
}

// The player at the top pushes a block down into the row of a charge, which then reaches every block
// and the lock at the row's end.
const std::string ChargedRow = Board({"# # # # # # # # # #", "# # _P # # # # # # #", "# # _E # # # # # # #",
                                      "_C _E _ _E _L # # # # #", "# # # # # # # _G # #"});

// Filters the controller's instances by dynamic type and keeps their order. The pointers are
// borrowed from the controller, and the list is empty when no view has the type, so callers assert
// the size before they index.
template <class View> std::vector<View*> ViewsOf(const PlaybackHandler& controller) {
    std::vector<View*> views;
    for (const auto& ref : controller.entityInstances)
        if (auto* view = dynamic_cast<View*>(ref.Get()))
            views.push_back(view);
    return views;
}

// Gives one of three answers: "(no figure)" when the view has no animation state, an empty string
// when the track has no entry or holds an empty animation, and the animation's name otherwise. The
// marker keeps a missing figure apart from an idle track in a failure message.
std::string Playing(const EntityGraphic& view, int track = 0) {
    auto* state = view.Anim();
    if (!state)
        return "(no figure)";
    auto entry = state->GetCurrent(track);
    return entry && !entry->IsEmptyAnimation() ? entry->AnimationName() : "";
}

// The clips the effects channel is playing or about to play.
std::multiset<std::string> EffectClips() {
    // A multiset, so the same clip on two sources counts twice and a test can ask for exactly one.
    std::multiset<std::string> clips;
    AudioSingleton* audio = nullptr;
    // Without the audio singleton, or without a player for the channel, the result is empty. A
    // test that expects a sound therefore has to open its level with OpenWithSound.
    if (!AudioSingleton::TryGetInstance(audio))
        return clips;
    const auto* player = audio->players.Find(AudioChannel::Sfx_Effect);
    if (!player || !player->Get())
        return clips;
    for (const auto& unit : (*player)->Units())
        if (unit && unit->Source()->IsPlaying() && unit->Source()->Clip())
            clips.insert(unit->Source()->Clip()->Path());
    return clips;
}

// Gives each test its own PuzzleRun. A test calls MakeLevel first, then OpenWithSound if it checks
// clips or r.OpenAndPlay() if it does not.
class KindFigures : public ::testing::Test {
protected:
    // The shipped channel players beside the level, so that the views' sounds reach a source.
    void OpenWithSound() {
        // The audio scene is loaded before the level opens, so the channel players are there when
        // the first views appear. ASSERT macros return from the enclosing function, which is why
        // this helper has to be void.
        ASSERT_NE(r.w.world.LoadSceneJson(
                      R"({"$type": "Scene", "objects": [{"prefab": "Prefabs/AudioSingleton"}]})", "Audio"),
                  nullptr);
        r.OpenAndPlay();
    }
    PuzzleRun r;
};

// Follows one lock from closed to open and back. The push drops a block into the gap at x 2, so
// the charge at 0, the blocks at 1, 2 and 3 and the lock at 4 stand in one unbroken line.
TEST_F(KindFigures, TheLockOpensOnItsFigureAsThePlayersMoveLandsWithItsSound) {
    r.MakeLevel(ChargedRow, 10);
    OpenWithSound();
    const auto locks = ViewsOf<EntityGraphic_Lock>(*r.controller);
    ASSERT_EQ(locks.size(), 1u);
    EntityGraphic_Lock* lock = locks[0];
    ASSERT_NE(lock->Anim(), nullptr) << "the shipped lock draws with its figure";
    // The body is the plain sprite. It must be off while the figure draws, or both would show at
    // once.
    EXPECT_FALSE(lock->body->Enabled());
    EXPECT_EQ(Playing(*lock), "idle");
    EXPECT_TRUE(lock->Anim()->GetCurrent(0)->Loop());
    // Taken before the move, so the single clip counted later can only come from the opening.
    EXPECT_EQ(EffectClips().count("Sounds/Unlock"), 0u);

    // No frame is stepped between the move and the checks below, so they see the entry as the turn
    // queued it, with its delay still whole.
    r.controller->TryMove(Direction::Down);
    ASSERT_EQ(lock->currDataCached.state, EntityState::Activated);
    // The entry itself is kept, not just its name, so that a later turn can be checked for having
    // left this very entry in place.
    auto open = lock->Anim()->GetCurrent(0);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->AnimationName(), "open");
    EXPECT_FALSE(open->Loop());
    EXPECT_FLOAT_EQ(open->MixDuration(), 0.2f);
    // One cell of the player's move: the opening waits for the push to land.
    EXPECT_FLOAT_EQ(open->Delay(), r.controller->pushNormalTween->duration);
    // Exactly one, so an opening that sounded twice in the same turn would fail.
    EXPECT_EQ(EffectClips().count("Sounds/Unlock"), 1u) << "the opening's sound is under way";
    // The blocks lit by the turn sound too.
    EXPECT_GE(EffectClips().count("Sounds/Activate"), 1u);

    // A turn that leaves the lock open keeps its animation where it is.
    r.Settle();
    // The next move needs input to be unlocked, which is awaited separately from the animations
    // settling.
    ASSERT_TRUE(r.WaitUnlocked());
    // Serves as a lower bound: a restarted animation would begin again from zero and fall below
    // it.
    const float openedFor = lock->Anim()->GetCurrent(0)->TrackTime();
    r.controller->TryMove(Direction::Up);
    // Comparing entries catches what comparing names would miss, since setting "open" a second
    // time would give the same name on a new entry.
    EXPECT_EQ(lock->Anim()->GetCurrent(0), open);
    EXPECT_GE(lock->Anim()->GetCurrent(0)->TrackTime(), openedFor);

    // Undone, it is closed and idling again.
    r.Settle();
    ASSERT_TRUE(r.WaitUnlocked());
    // Two moves have been made by now and the lock opened on the first, so the level is reset
    // instead of undone by one step.
    r.controller->OnClickReset();
    EXPECT_EQ(Playing(*lock), "idle");
    EXPECT_EQ(r.Errors(), "");
}

TEST_F(KindFigures, BlocksPushedApartGoDarkWithTheirSound) {
    // Two blocks side by side light each other; the player pushes the left one down, out of the row.
    r.MakeLevel(Board({"# # # # # # # # # _G", "# # # # # # # # # _", "# _P # # # # # # # #",
                       "# _E _E # # # # # # #", "# _ # # # # # # # #"}),
                10);
    OpenWithSound();
    const auto blocks =
        ViewsOf<Tovrin::Core::Puzzle::Playback::Graphic::EntityGraphic_Explosive>(*r.controller);
    ASSERT_EQ(blocks.size(), 2u);
    // Both blocks have to be lit before the move; otherwise finding them dark afterwards would
    // prove nothing.
    for (auto* block : blocks) {
        ASSERT_EQ(block->currDataCached.state, EntityState::Activated) << "lit from the start\n" << r.Shown();
        EXPECT_EQ(Playing(*block), "activated");
    }
    // The left block goes from the fourth row to the fifth, at x 1, while the other stays at x 2
    // in the fourth. They now touch only diagonally, which does not light them.
    r.controller->TryMove(Direction::Down);
    for (auto* block : blocks) {
        ASSERT_EQ(block->currDataCached.state, EntityState::Default) << r.Shown();
        EXPECT_EQ(Playing(*block), "idle");
    }
    // Two blocks go dark in one turn, so only a lower bound is checked and not how many sources
    // share the sound.
    EXPECT_GE(EffectClips().count("Sounds/Deactivate"), 1u);
    // No activation clip may be playing either, neither from the blocks being lit at the start nor
    // from the push.
    EXPECT_EQ(EffectClips().count("Sounds/Activate"), 0u);
    EXPECT_EQ(r.Errors(), "");
}

// The goal is one cell to the right of the player, so a single move clears the level.
TEST_F(KindFigures, TheGoalIdlesOnItsFigureAndDisappearsWhenReached) {
    // The clear style is set on the level that MakeLevel returns, before the level is opened.
    r.MakeLevel(Row("_ _P _G _ # # # # # #"), 10)->clearAnimType =
        Tovrin::Core::Puzzle::Enum::GameClearAnimType::ShowOff;
    r.OpenAndPlay();
    auto* goal = r.controller->currGoal.Get();
    ASSERT_NE(goal->Anim(), nullptr) << "the shipped goal draws with its figure";
    EXPECT_FALSE(goal->body->Enabled());
    EXPECT_EQ(Playing(*goal), "idle");
    EXPECT_TRUE(goal->Anim()->GetCurrent(0)->Loop());
    r.controller->TryMove(Direction::Right);
    // Half a second gives the step time to land and the clear to begin before the goal's track is
    // read.
    r.w.world.StepSeconds(0.5);
    EXPECT_EQ(Playing(*goal), "disappear");
    EXPECT_FALSE(goal->Anim()->GetCurrent(0)->Loop());
    EXPECT_FLOAT_EQ(goal->GetTransform()->LocalScale().x, 1.0f) << "the figure vanishes, not the view";
    EXPECT_EQ(r.Errors(), "");
}

// A charge shows a link towards each neighbouring standing block, and drops it when the block goes.
TEST_F(KindFigures, AChargeLinksToItsNeighbouringBlocksOnly) {
    // The player stands on the block, the charge left of the block; below the block is floor.
    r.MakeLevel(Board({"# # # # # # # # # _G", "# # # # # # # # # _", "# # # _P # # # # # #",
                       "# # _C _E # # # # # #", "# # # _ # # # # # #"}),
                10);
    r.OpenAndPlay();
    const auto charges = ViewsOf<EntityGraphic_Charge>(*r.controller);
    ASSERT_EQ(charges.size(), 1u);
    EntityGraphic_Charge* charge = charges[0];
    ASSERT_NE(charge->Anim(), nullptr);
    EXPECT_EQ(Playing(*charge), "idle") << "the core pulses on its own";
    // Reads the four link tracks in the fixed order left, right, up, down, whatever the enum's own
    // order is. A track without a link gives an empty string, so a single comparison also shows
    // that no other link is lit.
    auto links = [&] {
        std::vector<std::string> shown;
        for (Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down})
            shown.push_back(Playing(*charge, EntityGraphic_Charge::DirTrack(d)));
        return shown;
    };
    r.w.world.StepFrames(2);
    // The charge is at x 2 and the block at x 3 in the same row, so only the second entry, the one
    // for right, is filled.
    EXPECT_EQ(links(), (std::vector<std::string>{"", "dir_right", "", ""}));
    // The block drops one row and the player follows into the cell it left. The charge then has
    // the player as its right neighbour, so the empty result also shows that only a block earns a
    // link.
    r.controller->TryMove(Direction::Down);
    r.Settle();
    EXPECT_EQ(links(), (std::vector<std::string>{"", "", "", ""})) << "the block moved away\n" << r.Shown();
    ASSERT_TRUE(r.WaitUnlocked());
    r.controller->OnClickUndo();
    r.w.world.StepFrames(2);
    EXPECT_EQ(links(), (std::vector<std::string>{"", "dir_right", "", ""})) << "and back";
    EXPECT_EQ(r.Errors(), "");
}

// Steps frame by frame after a push until a smoke object turns active, then compares its place
// with the cat's anchor for that direction. Each case builds its own run, so a puff of one push
// cannot be taken for one of the next.
TEST(KindFiguresKick, TheKickSmokeShowsAtTheAnchorOfTheWayTheCatFaces) {
    struct Case {
        const char* name;
        const char* row;
        Direction dir;
    };
    for (const Case c : {Case{"a push right", "_ _P _R _ _ _ _ _ _ _G", Direction::Right},
                         Case{"a push left", "_ _ _ _R _P _ _ _ _ _G", Direction::Left}}) {
        SCOPED_TRACE(c.name);
        PuzzleRun run;
        run.MakeLevel(Row(c.row), 10);
        run.OpenAndPlay();
        auto* cat = run.controller->currPlayer.Get();
        // The anchors are indexed by the direction's numeric value further down, so the size is
        // asserted before anything reads them.
        ASSERT_EQ(cat->kickSmokePos.size(), 4u);
        auto* effects = Engine::FindObjectOfType<EffectHandler>();
        ASSERT_NE(effects, nullptr);
        run.controller->TryMove(c.dir);
        std::vector<Engine::Vector3> puffs;
        // Stops at the first frame that shows a puff, because the cat keeps moving and a later
        // comparison would drift from the anchor. The limit of 40 frames ends the search if no
        // puff comes.
        for (int frame = 0; frame < 40 && puffs.empty(); ++frame) {
            run.w.world.StepFrames(1);
            for (const auto& puff : effects->kickSmokePool->objects)
                if (puff->ActiveSelf())
                    puffs.push_back(puff->GetTransform()->Position());
        }
        ASSERT_EQ(puffs.size(), 1u) << "one kick, one puff";
        // The anchor as it stands now; the cat moved on a little since the kick (this frame's tween step).
        const auto anchor = cat->kickSmokePos[static_cast<std::size_t>(c.dir)]->Position();
        EXPECT_NEAR(puffs[0].x, anchor.x, 0.2f);
        // The cat moves only along x here, so y gets a much tighter tolerance than x.
        EXPECT_NEAR(puffs[0].y, anchor.y, 1e-3f);
        // Behind the cat: the side it pushes away from.
        const float behind = c.dir == Direction::Right ? -1.0f : 1.0f;
        // Multiplying by the sign makes one check serve both ways. For a push right, a puff 0.3 to
        // the left of the cat gives -0.3 * -1 = 0.3 and passes, while one in front of it gives a
        // negative number and fails.
        EXPECT_GT((puffs[0].x - cat->GetTransform()->Position().x) * behind, 0.1f);
        EXPECT_EQ(run.Errors(), "");
    }
}

// Each block's figure says when it bursts; a puff of dust shows on that block's cell.
TEST_F(KindFigures, EveryBurstingBlockPuffsDustOnItsCell) {
    r.MakeLevel(Row("_P _E _E _E _ _ _ _ _ _G"), 10);
    r.OpenAndPlay();
    auto* effects = Engine::FindObjectOfType<EffectHandler>();
    ASSERT_NE(effects, nullptr);
    r.controller->TryMove(Direction::Right);
    // Keyed by the pooled object, so a puff that stays active over many frames is entered once,
    // with the place where it was first seen.
    std::map<const Engine::GameObject*, Engine::Vector3> puffs;
    for (int frame = 0; frame < 90; ++frame) {
        r.w.world.StepFrames(1);
        for (const auto& puff : effects->moveSmokePool->objects)
            if (puff->ActiveSelf() && !puffs.count(puff.Get()))
                puffs[puff.Get()] = puff->GetTransform()->Position();
    }
    // Rounding x gives the cell, and the set merges several puffs on one cell. The check is about
    // which cells puff, not about how many puffs there are.
    std::set<int> cells;
    for (const auto& [puff, at] : puffs)
        cells.insert(static_cast<int>(std::lround(at.x)));
    EXPECT_EQ(cells, (std::set<int>{1, 2, 3})) << "a block pushed into the chain bursts where it stands";
    EXPECT_EQ(r.Errors(), "");
}

// The skin furniture placed in the house dresses the cat, unless the level wants it plain.
TEST(PlayerSkins, ThePlacedSkinFurnitureDecidesUnlessTheLevelAsksForThePlainCat) {
    using FurnitureState = Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_House::FurnitureState;
    const std::string lifeguard = "Furniture.Skin_Lifeguard.Name";
    const std::string plain = "Furniture.Skin_Default.Name";
    // The level field is the skin handed to SetSkin, and house lists furniture with the state it
    // should reach. The expected field is the resulting skin type, and skin is the name the
    // skeleton must then carry.
    struct Case {
        const char* name;
        DuredeSkinType level;
        std::vector<std::pair<std::string, FurnitureState>> house;
        DuredeSkinType expected;
        const char* skin;
    };
    // In the case with two placed pieces the plain one is placed first and the lifeguard outfit
    // still wins, so the order of placing does not decide.
    const Case cases[] = {
        {"nothing placed", DuredeSkinType::Combat, {}, DuredeSkinType::Combat, "combat"},
        {"the lifeguard outfit placed",
         DuredeSkinType::Combat,
         {{lifeguard, FurnitureState::Placed}},
         DuredeSkinType::Lifeguard,
         "lifeguard"},
        {"crafted but not placed",
         DuredeSkinType::Combat,
         {{lifeguard, FurnitureState::NotPlaced}},
         DuredeSkinType::Combat,
         "combat"},
        {"two placed: the first listed wins",
         DuredeSkinType::Combat,
         {{plain, FurnitureState::Placed}, {lifeguard, FurnitureState::Placed}},
         DuredeSkinType::Lifeguard,
         "lifeguard"},
        {"a plain level ignores the house",
         DuredeSkinType::Default,
         {{lifeguard, FurnitureState::Placed}},
         DuredeSkinType::Default,
         "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case keeps furniture placed in one case from dressing the cat in the
        // next.
        PuzzleRun run;
        run.MakeLevel(Row("_ _P _ _ _ _ _ _ _ _G"), 10);
        run.OpenAndPlay();
        for (const auto& [key, state] : c.house) {
            // A piece is earned, then crafted, which leaves it not placed, and only then toggled
            // to placed. The state is asserted afterwards so that a wrong house cannot pass for a
            // wrong skin.
            run.w.house->EarnFurniture(key);
            run.w.house->CraftFurniture(key);
            if (state == FurnitureState::Placed)
                run.w.house->ToggleFurnitureState(key, FurnitureState::Placed);
            ASSERT_EQ(run.w.house->GetFurnitureState(key), state);
        }
        auto* cat = run.controller->currPlayer.Get();
        // The skin is set only after the house is furnished, since this call weighs the level's
        // wish against the placed pieces.
        cat->SetSkin(c.level);
        EXPECT_EQ(cat->currSkinType, c.expected);
        // The type kept by the view and the skin on the skeleton are checked separately, because
        // the first could change without the figure following.
        ASSERT_NE(cat->animator->GetSkeleton()->Skin(), nullptr);
        EXPECT_EQ(cat->animator->GetSkeleton()->Skin()->name, c.skin);
    }
}

} // namespace
