/*
 * Tests the hint figure that sits on the player's view: its energy bar, its direction sign, and
 * the opening and closing of a hint. The tests read three animation tracks, with the figure's own
 * motion on 0, the sign on 1 and the sign's bounce on 2. Opening and closing move the figure
 * between two parents and finish over time, so the tests step the world between calls, or leave
 * that out on purpose to see one call override another.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Player.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Hint/CatGptGraphic.h"
#include "platform/data/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Prefab.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "support/HeadlessWorld.h"

namespace {

using Brasko::Data::Direction;
using Tovrin::Core::Puzzle::Playback::Graphic::EntityGraphic_Player;
using Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity::EntityAnimType;
using Tovrin::Core::Puzzle::Playback::PlayComponent::Hint::CatGptGraphic;

/// The shipped cat with its hint figure shown.
struct FigureRig {
    // Owns the objects that the rig creates and has to exist before the prefab is instantiated, so
    // it is declared first.
    Engine::Testing::HeadlessWorld world;
    // Borrowed from the cat's view; valid as long as the world lives.
    CatGptGraphic* gpt = nullptr;

    FigureRig() {
        auto* cat = Engine::Instantiate(Engine::Assets::Load<Engine::Prefab>("Prefabs/Puzzle/View_Player"));
        auto* view = cat->GetComponent<EntityGraphic_Player>();
        gpt = view->GptGraphic();
        // The figure is switched on explicitly and given one frame to start before a test touches
        // it.
        gpt->GetGameObject()->SetActive(true);
        world.StepFrames(1);
    }
    // An empty string stands for a track with no entry.
    std::string Track(int track) const {
        auto entry = gpt->GetComponent<Skeletal::SkeletonComponent>()->GetAnimationState()->GetCurrent(track);
        return entry ? entry->AnimationName() : std::string();
    }
    Engine::Color Fill() const { return gpt->hintEnergyFill->GetColor(); }
};

// The threshold belongs to the low side: 0.3 already shows the zero colour, while 0.31 is still
// full. Values outside 0 to 1 are cut, so 1.5 shows as 1 and -2 as 0.
TEST(CatGptGraphic, TheBarClampsItsValueAndTurnsToTheZeroColourAtThreeTenths) {
    FigureRig rig;
    struct Case {
        float value, shown;
        bool full;
    } const cases[] = {{1.5f, 1.0f, true}, {0.31f, 0.31f, true}, {0.3f, 0.3f, false}, {-2.0f, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        rig.gpt->UpdateHintEnergy(c.value);
        EXPECT_FLOAT_EQ(rig.gpt->hintEnergySlider->Value(), c.shown);
        EXPECT_EQ(rig.Fill(), c.full ? rig.gpt->fullColor : rig.gpt->zeroColor);
    }
}

TEST(CatGptGraphic, ARealDirectionBouncesTheSignAndNoneShowsTheEmptySignAlone) {
    FigureRig rig;
    // Returns the entry and not its name, because every bounce is called "boing" and only a new
    // entry shows that it started again.
    auto bounce = [&] {
        return rig.gpt->GetComponent<Skeletal::SkeletonComponent>()->GetAnimationState()->GetCurrent(2);
    };
    rig.gpt->UpdateHintDirection(Direction::Down);
    EXPECT_EQ(rig.Track(1), "sign_down");
    EXPECT_EQ(rig.Track(2), "boing");
    const auto first = bounce();
    rig.gpt->UpdateHintDirection(Direction::Left);
    EXPECT_NE(bounce(), first) << "each new direction bounces again";
    const auto second = bounce();
    rig.gpt->UpdateHintDirection(Direction::None);
    EXPECT_EQ(rig.Track(1), "sign_none");
    EXPECT_EQ(bounce(), second) << "no bounce for no direction";
}

TEST(CatGptGraphic, OpeningShowsTheBarAndSignOnceTheStartAnimationEnds) {
    FigureRig rig;
    // The figure moves to its hint parent as soon as it is opened, while the bar and sign wait for
    // the start animation.
    rig.gpt->OpenHint(Direction::Left);
    EXPECT_EQ(rig.Track(0), "hint_start");
    EXPECT_FALSE(rig.gpt->IsHintShown()) << "not before the start animation ends";
    EXPECT_EQ(rig.gpt->GetTransform()->Parent(), rig.gpt->parentOnHint.Get());
    // Two seconds are enough for the start animation to end and the idle to take over.
    rig.world.StepSeconds(2.0);
    EXPECT_TRUE(rig.gpt->IsHintShown());
    EXPECT_EQ(rig.Track(0), "hint_idle");
    EXPECT_EQ(rig.Track(1), "sign_left");
    EXPECT_FLOAT_EQ(rig.gpt->hintEnergyGroup->Alpha(), 1.0f);
}

TEST(CatGptGraphic, AHintClosedBeforeItsOpeningEndsNeverShowsAStaleSign) {
    FigureRig rig;
    rig.gpt->OpenHint(Direction::Up);
    // Two frames leave the start animation unfinished, so the close arrives while the opening's
    // last step is still to come.
    rig.world.StepFrames(2);
    rig.gpt->CloseHint(true);
    // The wait runs well past the point where the opening would have finished, so a step that was
    // not cancelled would show the up sign here.
    rig.world.StepSeconds(3.0);
    EXPECT_FALSE(rig.gpt->IsHintShown()) << "the bar stays hidden";
    EXPECT_EQ(rig.Track(1), "sign_none");
    EXPECT_EQ(rig.gpt->GetTransform()->Parent(), rig.gpt->parentOnIdle.Get());
    // A new opening right after a close keeps its anchor: the close's deferred move home is dropped.
    rig.gpt->CloseHint(false);
    // No frame passes between the close and this call, so the close's move to the idle parent is
    // still pending when the new hint opens.
    rig.gpt->OpenHint(Direction::Right);
    rig.world.StepSeconds(3.0);
    EXPECT_EQ(rig.gpt->GetTransform()->Parent(), rig.gpt->parentOnHint.Get());
    EXPECT_EQ(rig.Track(1), "sign_right");
}

TEST(CatGptGraphic, TheBroadcastIsIgnoredWhileAHintIsShown) {
    FigureRig rig;
    rig.gpt->OpenHint(Direction::Up);
    rig.world.StepSeconds(2.0);
    // The broadcast has to meet a hint that is really shown, or its being ignored would prove
    // nothing.
    ASSERT_TRUE(rig.gpt->IsHintShown());
    rig.gpt->OnAnimation(EntityAnimType::FailureReturn);
    EXPECT_EQ(rig.Track(0), "hint_idle");
    EXPECT_EQ(rig.Track(1), "sign_up");
    rig.gpt->CloseHint(false);
    rig.world.StepSeconds(2.0);
    ASSERT_FALSE(rig.gpt->IsHintShown());
    // The same broadcast now plays "return", which shows that the shown hint was the reason it had
    // no effect before.
    rig.gpt->OnAnimation(EntityAnimType::FailureReturn);
    EXPECT_EQ(rig.Track(0), "return");
}

} // namespace
