/*
 * Drives three timeline clip receivers by hand, calling OnControlTimeStart, SetTime and
 * OnControlTimeStop directly, so no timeline has to run. Each test builds its own headless world,
 * which must exist before game objects are created in it. The camera receivers are given no
 * camera: they have to find the one tagged MainCamera. Zooming advances with stepped world time,
 * whereas shaking advances only through SetTime, so the two are driven differently. What matters
 * throughout is the state left behind once a clip stops.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Module.Timeline/TimelineBoolVariable.h"
#include "game/Scripts/Module.Timeline/TimelineCameraShake.h"
#include "game/Scripts/Module.Timeline/TimelineCameraZoom.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/shared/Variable.h"
#include "support/HeadlessWorld.h"

using namespace Tovrin::Module::Timeline;

namespace {

// Tagging is what lets the receivers find this camera, since no test hands it to them; call it
// before the clip starts.
Engine::Camera* MainCamera(float size) {
    auto* object = Engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(size);
    return camera;
}

TEST(TimelineBoolVariable, SetsTheFlagForTheClipAndPutsItBackUnlessToldToKeepIt) {
    struct Case {
        bool inverse;
        bool keep;
        bool during;
        bool after;
    };
    const std::vector<Case> cases = {
        {false, false, true, false},
        {true, false, false, true},
        {false, true, true, true},
        {true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inverse) + std::to_string(c.keep));
        Shared::BoolVariable flag;
        // Starting from the opposite of the expected value proves that the clip start writes the
        // flag. For the plain case the flag goes false, true, false; with inverse it goes true,
        // false, true.
        flag.SetInitialValue(!c.during);
        // Declared after the flag, the world is destroyed before it, so the receiver's pointer to
        // the flag holds for the world's whole life.
        Engine::Testing::HeadlessWorld world;
        auto* r = Engine::GameObject::Create("Flag")->AddComponent<TimelineBoolVariable>();
        r->boolVariable = &flag;
        r->inverse = c.inverse;
        r->dontEndWithClip = c.keep;
        r->OnControlTimeStart();
        r->SetTime(0.5);
        EXPECT_EQ(flag.Value(), c.during);
        r->OnControlTimeStop();
        EXPECT_EQ(flag.Value(), c.after);
    }
}

TEST(TimelineCameraZoom, AClipStoppedEarlySnapsToTheZoomThenReturnsOverTheDuration) {
    Engine::Testing::HeadlessWorld world;
    Engine::Camera* camera = MainCamera(5.0f);
    auto* zoom = Engine::GameObject::Create("Zoom")->AddComponent<TimelineCameraZoom>();
    zoom->zoomAmount = 3.0f;
    zoom->zoomDuration = 0.5f;
    zoom->zoomEase = ::Tween::Ease::Linear;
    zoom->OnControlTimeStart();
    // Half of the 0.5 second zoom has passed, so the size must lie strictly between 5 and 3.
    world.StepSeconds(0.25);
    EXPECT_GT(camera->OrthographicSize(), 3.0f);
    EXPECT_LT(camera->OrthographicSize(), 5.0f);
    zoom->OnControlTimeStop();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3.0f) << "the zoom under way jumps to its end";
    world.StepSeconds(0.25);
    EXPECT_GT(camera->OrthographicSize(), 3.0f);
    // The return has now had 0.25 + 0.5 = 0.75 seconds, more than its 0.5 second duration, so the
    // starting size must be back exactly.
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 5.0f);
}

TEST(TimelineCameraZoom, KeepsTheZoomAfterTheClipWhenToldTo) {
    Engine::Testing::HeadlessWorld world;
    Engine::Camera* camera = MainCamera(5.0f);
    auto* zoom = Engine::GameObject::Create("Zoom")->AddComponent<TimelineCameraZoom>();
    zoom->zoomAmount = 2.0f;
    zoom->zoomDuration = 0.25f;
    zoom->dontEndWithClip = true;
    zoom->OnControlTimeStart();
    // Twice the zoom's duration, so the zoom is complete before the stop and only the keep flag
    // decides what follows.
    world.StepSeconds(0.5);
    zoom->OnControlTimeStop();
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 2.0f);
}

TEST(TimelineCameraShake, ShakesOnlyWhileTheClipIsEvaluatedAndPutsTheCameraBack) {
    Engine::Testing::HeadlessWorld world;
    Engine::Camera* camera = MainCamera(5.0f);
    camera->GetTransform()->SetLocalPosition({1, 2, -10});
    auto* shake = Engine::GameObject::Create("Shake")->AddComponent<TimelineCameraShake>();
    shake->strength = {1, 1, 0};
    shake->OnControlTimeStart();
    world.StepSeconds(0.5);
    EXPECT_EQ(camera->GetTransform()->LocalPosition(), (Engine::Vector3{1, 2, -10}))
        << "without evaluations the shake stands still";
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        world.StepFrames(1);
        shake->SetTime(i / 64.0);
        // The result is accumulated over 20 evaluations, as a single sample could happen to fall
        // on the resting position.
        moved = moved || camera->GetTransform()->LocalPosition() != Engine::Vector3{1, 2, -10};
    }
    EXPECT_TRUE(moved);
    shake->OnControlTimeStop();
    EXPECT_EQ(camera->GetTransform()->LocalPosition(), (Engine::Vector3{1, 2, -10}));
    // Time passes after the stop to catch a shake that restores the camera once and then moves it
    // again.
    world.StepSeconds(0.5);
    EXPECT_EQ(camera->GetTransform()->LocalPosition(), (Engine::Vector3{1, 2, -10}));
}

TEST(TimelineCameraZoomAndShake, WithoutAMainCameraDoNothing) {
    Engine::Testing::HeadlessWorld world;
    auto* object = Engine::GameObject::Create("Receivers");
    auto* zoom = object->AddComponent<TimelineCameraZoom>();
    auto* shake = object->AddComponent<TimelineCameraShake>();
    EXPECT_NO_THROW({
        zoom->OnControlTimeStart();
        shake->OnControlTimeStart();
        shake->SetTime(0.1);
        world.StepSeconds(0.25);
        zoom->OnControlTimeStop();
        shake->OnControlTimeStop();
    });
    // Doing nothing also means logging nothing: a missing camera must not be reported as an error.
    EXPECT_TRUE(world.Errors().empty());
}

} // namespace
