/*
 * Checks that the tween functions for UI, sprite, camera and material values start at the current
 * value, pass the midpoint and land on the target. A tween shows its starting value after one
 * frame, so the tests step once before they measure time. With the default step of 1/64 s, 0.5 s
 * is 32 frames and 0.6 s rounds up to 39, which together run past the one-second duration. The
 * last test covers a target that is destroyed midway or null.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTweens.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

using namespace UiTesting;

namespace {

// Each case starts a one-second linear tween on a fresh object and reads the tweened value back.
class TweenTargetTest : public UiTest {};

// The start function adds the component it tweens, and read finds it again on the same object, so
// start has to run first. Several from values are the defaults of a new component, such as 5 for
// the camera's orthographic size, so changing a default breaks its row here.
TEST_F(TweenTargetTest, PropertiesReachHalfwayAndTheirEnd) {
    struct Case {
        const char* name;
        std::function<Tween::Tween(GameObject*)> start;
        std::function<float(GameObject*)> read;
        float from, to;
    };
    // GetTransform gives the base type, while the rectangle tweens need a RectTransform. The
    // lambdas below capture this one by reference, so the table must not outlive this function.
    auto rect = [](GameObject* o) { return dynamic_cast<RectTransform*>(o->GetTransform()); };
    const Case cases[] = {
        {"anchored position",
         [&](GameObject* o) {
             return Tween::AnchorPos(rect(o), {200, 0}, 1.0f);
         },
         [&](GameObject* o) { return rect(o)->AnchoredPosition().x; }, 0, 200},
        {"anchored x", [&](GameObject* o) { return Tween::AnchorPosX(rect(o), -50, 1.0f); },
         [&](GameObject* o) { return rect(o)->AnchoredPosition().x; }, 0, -50},
        {"anchored y", [&](GameObject* o) { return Tween::AnchorPosY(rect(o), 80, 1.0f); },
         [&](GameObject* o) { return rect(o)->AnchoredPosition().y; }, 0, 80},
        {"size delta",
         [&](GameObject* o) {
             return Tween::SizeDelta(rect(o), {300, 10}, 1.0f);
         },
         [&](GameObject* o) { return rect(o)->SizeDelta().x; }, 100, 300},
        {"canvas group alpha",
         [](GameObject* o) { return Tween::Fade(o->AddComponent<CanvasGroup>(), 0.0f, 1.0f); },
         [](GameObject* o) { return o->GetComponent<CanvasGroup>()->Alpha(); }, 1, 0},
        {"image colour",
         [](GameObject* o) { return Tween::Tint(o->AddComponent<Image>(), Color::Black(), 1.0f); },
         [](GameObject* o) { return o->GetComponent<Image>()->GetColor().g; }, 1, 0},
        {"image alpha", [](GameObject* o) { return Tween::Fade(o->AddComponent<Image>(), 0.5f, 1.0f); },
         [](GameObject* o) { return o->GetComponent<Image>()->GetColor().a; }, 1, 0.5f},
        {"sprite colour",
         [](GameObject* o) { return Tween::Tint(o->AddComponent<SpriteRenderer>(), Color::Red(), 1.0f); },
         [](GameObject* o) { return o->GetComponent<SpriteRenderer>()->GetColor().b; }, 1, 0},
        {"sprite alpha",
         [](GameObject* o) { return Tween::Fade(o->AddComponent<SpriteRenderer>(), 0, 1.0f); },
         [](GameObject* o) { return o->GetComponent<SpriteRenderer>()->GetColor().a; }, 1, 0},
        {"orthographic size",
         [](GameObject* o) { return Tween::OrthoSize(o->AddComponent<Camera>(), 9.0f, 1.0f); },
         [](GameObject* o) { return o->GetComponent<Camera>()->OrthographicSize(); }, 5, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The size of 100 and position of 0 supply the from values of the size and position rows.
        auto* o = Rect(c.name, {0, 0}, {100, 100})->GetGameObject();
        // The ease is set before the first step. Only a linear tween is sure to be at the plain
        // average of from and to after half its time.
        c.start(o).SetEase(Tween::Ease::Linear);
        world.StepFrames(1);
        EXPECT_NEAR(c.read(o), c.from, 1e-4f);
        world.StepSeconds(0.5);
        // The allowance is 2% of the range, a little more than the 1/64 covered in one frame. For
        // 0 to 200 that means 100 within about 4, where one frame moves 3.125.
        EXPECT_NEAR(c.read(o), (c.from + c.to) * 0.5f, 0.02f * std::abs(c.to - c.from) + 1e-4f);
        world.StepSeconds(0.6);
        EXPECT_NEAR(c.read(o), c.to, 1e-4f);
    }
}

TEST_F(TweenTargetTest, MaterialColourAndFloatsTweenForEveryUser) {
    // The tweens are given the address of this local, and the steps below carry them past their
    // end before it goes out of scope.
    Material shared;
    shared.SetFloat("_Glow", 1.0f);
    Tween::Tint(&shared, Color::Blue(), 1.0f).SetEase(Tween::Ease::Linear);
    Tween::MaterialFloat(&shared, "_Glow", 3.0f, 1.0f).SetEase(Tween::Ease::Linear);
    // This float was not set beforehand. The value of 1 expected halfway to 2 means that it starts
    // from 0.
    Tween::MaterialFloat(&shared, "_Fresh", 2.0f, 1.0f).SetEase(Tween::Ease::Linear);
    world.StepFrames(1);
    world.StepSeconds(0.5);
    EXPECT_NEAR(shared.GetColor().r, 0.5f, 0.02f);
    EXPECT_NEAR(shared.GetFloat("_Glow"), 2.0f, 0.04f);
    EXPECT_NEAR(shared.GetFloat("_Fresh"), 1.0f, 0.04f);
    world.StepSeconds(0.6);
    // Compared exactly: a finished tween must leave the target value itself, not one interpolated
    // close to it.
    EXPECT_EQ(shared.GetColor(), Color::Blue());
    EXPECT_EQ(shared.GetFloat("_Glow"), 3.0f);
}

TEST_F(TweenTargetTest, TweenStopsSilentlyWhenItsTargetIsDestroyed) {
    auto* rt = Rect("Box", {0, 0}, {10, 10});
    Tween::Tween t = Tween::AnchorPos(rt, {100, 100}, 1.0f);
    world.StepFrames(4);
    Destroy(rt->GetGameObject());
    // Long enough to pass the tween's normal end, so a late write to the destroyed object would
    // have had its chance to log an error.
    world.StepSeconds(1.5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(world.Errors().empty());
    EXPECT_FALSE(Tween::AnchorPos(nullptr, {1, 1}, 1.0f).IsActive());
}

} // namespace
