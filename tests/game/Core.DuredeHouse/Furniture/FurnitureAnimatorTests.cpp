/*
 * Drives the two furniture animators, the box's and the wheel's, on a real skeletal animation
 * state inside a headless world. A test builds a piece with Piece, sets its animations, activates
 * the object and then steps the world, reading tracks 0 and 1 to see what plays. Starting and
 * ending hand back a sequence whose duration is checked, while cancelling takes effect at once.
 * The last test covers the small helper that sends a cat into a piece.
 */
#include <gtest/gtest.h>

#include "../HouseTestKit.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/Animator/Animator_AshBox.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/Animator/Animator_CatWheel.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/_Test/Test_HouseFurniture.h"
#include "platform/skeletal/AnimationState.h"

using namespace HouseTest;
using Furniture::Decorator::Animator::Animator_AshBox;
using Furniture::Decorator::Animator::Animator_CatWheel;

namespace {

// The pieces' figures reuse the test skeleton: the box hides with "jump" (0.75 s) and idles with "idle";
// the wheel spins with "walk" (0.8 s) and moves the cat with "use".
class FurnitureAnimatorTest : public ::testing::Test {
protected:
    // The object is made inactive so that a test can fill in the animation fields before anything
    // is enabled; the caller must then activate it. The skeleton component is also kept in the
    // fixture's figure, which State and PlaysOn read, so neither may be called before Piece.
    template <class T> T* Piece(const char* name) {
        auto* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        figure = go->AddComponent<Skeletal::SkeletonComponent>();
        figure->SetSkeletonData(&TestCatSkeleton());
        auto* animator = go->AddComponent<T>();
        animator->animator = figure;
        return animator;
    }
    Skeletal::AnimationState& State() { return *figure->GetAnimationState(); }
    bool PlaysOn(int track, const AnimationReferenceAsset& anim) {
        return Plays(State().GetCurrent(track), anim);
    }

    Engine::Testing::HeadlessWorld world;
    Assets assets;
    Skeletal::SkeletonComponent* figure = nullptr;
};

TEST_F(FurnitureAnimatorTest, TheBoxIdlesHidesForItsHideAnimationAndIdlesAgain) {
    auto* box = Piece<Animator_AshBox>("Box");
    box->idle = &assets.idleAnim;
    box->hide = &assets.jumpAnim;
    box->GetGameObject()->SetActive(true);
    EXPECT_TRUE(PlaysOn(0, assets.idleAnim));
    EXPECT_TRUE(State().GetCurrent(0)->Loop());

    auto seq = box->StartAnimation();
    EXPECT_NEAR(seq.Duration(), 0.75f, 1e-5f);
    world.StepFrames(1);
    EXPECT_TRUE(PlaysOn(0, assets.jumpAnim));
    EXPECT_FALSE(State().GetCurrent(0)->Loop());
    // The idle is already queued behind the hide animation here, so the return to it needs no
    // further call to the animator.
    ASSERT_TRUE(State().GetCurrent(0)->Next());
    // One frame plus 0.8 s takes the box past the 0.75 s hide animation.
    world.StepSeconds(0.8);
    EXPECT_TRUE(PlaysOn(0, assets.idleAnim));

    struct Case {
        const char* what;
        bool end; // EndAnimation, else CancelAnimation
    };
    // Both ways of stopping must restore the idle at once, so the track is checked before the
    // world is stepped again.
    for (const Case c : {Case{"ended", true}, Case{"cancelled", false}}) {
        SCOPED_TRACE(c.what);
        box->StartAnimation();
        world.StepFrames(2);
        ASSERT_TRUE(PlaysOn(0, assets.jumpAnim));
        if (c.end)
            EXPECT_NEAR(box->EndAnimation().Duration(), 0.01f, 1e-5f);
        else
            box->CancelAnimation();
        EXPECT_TRUE(PlaysOn(0, assets.idleAnim));
        world.StepSeconds(1.0); // the killed hide sequence plays nothing more
        EXPECT_TRUE(PlaysOn(0, assets.idleAnim));
    }
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(FurnitureAnimatorTest, TheWheelSpinsWithTheCatAndSpinsDownBeforeItStops) {
    auto* wheel = Piece<Animator_CatWheel>("Wheel");
    wheel->wheelAnim = &assets.walkAnim;
    wheel->catPosAnim = &assets.useAnim;
    wheel->GetGameObject()->SetActive(true);
    // Unlike the box, the wheel has no idle, so an activated wheel leaves its track empty.
    EXPECT_EQ(State().GetCurrent(0), nullptr);

    auto seq = wheel->StartAnimation();
    EXPECT_NEAR(seq.Duration(), 0.8f, 1e-5f);
    world.StepFrames(1);
    EXPECT_TRUE(PlaysOn(0, assets.walkAnim));
    // The cat's movement runs on its own track, so wheel and cat loop side by side and both tracks
    // have to be cleared at the end.
    EXPECT_TRUE(PlaysOn(1, assets.useAnim));
    EXPECT_TRUE(State().GetCurrent(0)->Loop() && State().GetCurrent(1)->Loop());

    auto end = wheel->EndAnimation();
    EXPECT_NEAR(end.Duration(), Animator_CatWheel::SpinDownSeconds, 1e-4f);
    // The spin-down lowers the time scale of the whole animation state, not of one track, so at
    // 0.4 s the scale lies strictly between 0 and 1 while the animation stays on its track.
    world.StepSeconds(0.4);
    EXPECT_GT(State().TimeScale(), 0.0f);
    EXPECT_LT(State().TimeScale(), 1.0f);
    EXPECT_TRUE(PlaysOn(0, assets.walkAnim)); // still turning, more slowly
    world.StepSeconds(0.5);
    // After 0.4 + 0.5 = 0.9 s the spin-down is over: both tracks are empty and the scale is back
    // at 1. A scale left near 0 would make the next start look frozen.
    EXPECT_EQ(State().GetCurrent(0), nullptr);
    EXPECT_EQ(State().GetCurrent(1), nullptr);
    EXPECT_FLOAT_EQ(State().TimeScale(), 1.0f);

    // A grab cancels at once, even in the middle of the spin-down.
    wheel->StartAnimation();
    world.StepFrames(1);
    wheel->EndAnimation();
    world.StepSeconds(0.2);
    wheel->CancelAnimation();
    EXPECT_EQ(State().GetCurrent(0), nullptr);
    EXPECT_EQ(State().GetCurrent(1), nullptr);
    // A further second outlasts what remained of the spin-down, so a sequence that survived the
    // cancel would show itself here.
    world.StepSeconds(1.0);
    EXPECT_EQ(State().GetCurrent(0), nullptr);
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(FurnitureAnimatorTest, AnAnimatorWithoutAFigureOnlyKeepsTime) {
    auto* go = Engine::GameObject::Create("Bare");
    auto* wheel = go->AddComponent<Animator_CatWheel>();
    auto* box = go->AddComponent<Animator_AshBox>();
    // Without a figure there is no animation to take a length from, so the start lasts 0 s, yet
    // the end still takes the full spin-down time.
    EXPECT_NEAR(wheel->StartAnimation().Duration(), 0.0f, 1e-5f);
    EXPECT_NEAR(wheel->EndAnimation().Duration(), Animator_CatWheel::SpinDownSeconds, 1e-4f);
    box->StartAnimation();
    box->CancelAnimation();
    world.StepSeconds(1.0);
    EXPECT_TRUE(world.Errors().empty());
}

TEST(TestHouseFurniture, OnEnterBringsItsCatToItsPiece) {
    Engine::Testing::HeadlessWorld world;
    // A fixed seed makes any random draw in the run repeatable.
    Engine::Random::InitState(5);
    Assets assets;
    MakeFloor();
    auto* cat = MakeCat(assets, "Nabi", CatFlag::Nabi, {-2, 0, 0});
    auto* piece = MakePiece(assets, "Box", {2, 0, 0}, CatFlag::Nabi, CatFlag::None);
    auto* tester =
        Engine::GameObject::Create("Tester")->AddComponent<Furniture::_Test::Test_HouseFurniture>();
    tester->OnEnter(); // nothing set: nothing happens
    tester->target = piece;
    tester->cat = cat;
    tester->OnEnter();
    EXPECT_EQ(piece->CurrentCat(), cat);
    EXPECT_EQ(cat->CurrentFurniture(), piece);
    EXPECT_TRUE(world.Errors().empty());
}

} // namespace
