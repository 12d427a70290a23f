/*
 * Drives a camera handler and its input component in a headless world and checks the camera size
 * and rig position that result. Make comes first in a test: it wires the scene by hand and steps
 * one frame, after which the test issues zooms, moves or input callbacks. World time is then
 * stepped past the tween durations, so that settled values are compared. In the clamping, moving
 * and input tests the steps share one handler, so an expected value builds on the state the step
 * before it left behind.
 */
#include <gtest/gtest.h>

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "game/Scripts/Core.DuredeHouse/Cam/HouseCameraHandler.h"
#include "game/Scripts/Core.DuredeHouse/Cam/HouseCameraInput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/shared/Variable.h"
#include "support/HeadlessWorld.h"

using Tovrin::Core::DuredeHouse::Cam::HouseCameraHandler;

namespace {

class HouseCameraTest : public ::testing::Test {
protected:
    // Builds a new rig, camera and handler per call. The fixture's rig and camera pointers are
    // overwritten, so a test that calls this repeatedly reads the newest scene.
    HouseCameraHandler* Make(std::vector<std::pair<std::int32_t, float>> zooms) {
        rig = Engine::GameObject::Create("Rig");
        rig->GetTransform()->SetPosition({1, 2, -10});
        camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->GetTransform()->SetParent(rig->GetTransform(), false);
        camera->SetOrthographicSize(6.0f);
        zoomConfig.duration = 0.25f;
        moveConfig.duration = 0.5f;
        auto* go = Engine::GameObject::Create("HouseCamera");
        // The object stays inactive while the fields are filled in, so that the handler starts up
        // with its limits, configs and zoom table complete.
        go->SetActive(false);
        auto* h = go->AddComponent<HouseCameraHandler>();
        h->cam = camera;
        h->zoomLimit = {3.0f, 7.0f};
        h->zoomTweenConfig = &zoomConfig;
        // Entries are added in the order of the vector, and the start zoom test relies on that
        // order: {8: 4.5} ahead of {8 | 16: 5.5} has to give 4.5.
        for (auto [mask, zoom] : zooms)
            h->initZoomDict.Add(mask, zoom);
        h->handle = rig->GetTransform();
        h->limitX = {-4, 4};
        h->limitY = {-2, 3};
        h->limitZ = {-10, -10};
        h->moveTweenConfig = &moveConfig;
        go->SetActive(true);
        world.StepFrames(1);
        return h;
    }
    Engine::Testing::HeadlessWorld world;
    Engine::GameObject* rig = nullptr;
    Engine::Camera* camera = nullptr;
    Brasko::Data::EasePairTweenConfig zoomConfig;
    Brasko::Data::DefaultTweenConfig moveConfig;
};

TEST_F(HouseCameraTest, StartZoomComesFromTheFirstMaskThatHoldsThePlatform) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::int32_t, float>> zooms;
        float expected;
    };
    // The platform seen by the test overlaps mask 8 but none of 1, 2 and 4. A table with the mask
    // 1 | 2 | 4 therefore leaves the size of 6 alone, while 8 | 16 applies its 5.5.
    const Case cases[] = {
        {"desktop only: the camera keeps its size", {{1 | 2 | 4, 4.0f}}, 6.0f},
        {"the phone's entry", {{1, 4.0f}, {8 | 16, 5.5f}}, 5.5f},
        {"the first overlapping entry wins", {{8, 4.5f}, {8 | 16, 5.5f}}, 4.5f},
        {"an empty table", {}, 6.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* h = Make(c.zooms);
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.expected);
        EXPECT_FLOAT_EQ(h->defaultZoom, c.expected);
        EXPECT_FLOAT_EQ(h->prevZoom, c.expected);
        EXPECT_EQ(camera->transparencySortMode, Engine::TransparencySortMode::Orthographic);
    }
}

TEST_F(HouseCameraTest, ZoomsAreClampedAndAZoomToTheCurrentSizeIsNone) {
    auto* h = Make({});
    struct Case {
        float request;
        bool tween;
        float expected;
    };
    // The order matters. With the limits 3 to 7, a request of 1 ends at 3, so the following
    // request of 3 finds nothing to do and returns an inactive tween; 20 then goes up to 7.
    const Case cases[] = {{6.0f, false, 6.0f},
                          {1.0f, true, 3.0f},
                          {3.0f, false, 3.0f},
                          {20.0f, true, 7.0f},
                          {5.0f, true, 5.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        auto t = h->DoZoom(c.request);
        EXPECT_EQ(t.IsActive(), c.tween);
        // 0.3 s outlasts the 0.25 s zoom tween, so the size read next is the final one.
        world.StepSeconds(0.3);
        EXPECT_NEAR(camera->OrthographicSize(), c.expected, 1e-4f);
    }
    // The default is the size of 6 found at start-up, since the empty table did not change it. The
    // last case ended at 5, so a real zoom has to happen here.
    h->DoZoomDefault();
    world.StepSeconds(0.3);
    EXPECT_NEAR(camera->OrthographicSize(), 6.0f, 1e-4f);
}

TEST_F(HouseCameraTest, MovesAreClampedIgnoreSmallStepsAndForceMovesAreNot) {
    auto* h = Make({});
    struct Step {
        const char* what;
        bool force;
        Engine::Vector3 to;
        bool tween;
        Engine::Vector3 expected;
    };
    // The first target is 0.05 off in x and in y, about 0.07 in distance, and counts as no move.
    // Both z limits are -10, so an ordinary move to z 0 stays at -10, whereas a forced move does
    // reach 0.
    const Step steps[] = {
        {"within the tolerance", false, {1.05f, 2.05f, -10}, false, {1, 2, -10}},
        {"inside the limits", false, {3, -1, -10}, true, {3, -1, -10}},
        {"beyond them", false, {9, 8, 0}, true, {4, 3, -10}},
        {"forced beyond them", true, {9, 8, 0}, false, {9, 8, 0}},
        {"clamped again after a forced move", false, {-9, 0, 0}, true, {-4, 0, -10}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.force) {
            h->DoForceMove(s.to);
        } else {
            auto t = h->DoMove(s.to);
            EXPECT_EQ(t.IsActive(), s.tween);
        }
        world.StepSeconds(0.6);
        EXPECT_LT(Engine::Vector3::Distance(rig->GetTransform()->Position(), s.expected), 1e-3f);
    }
    // The rig returns to where it stood at start-up, not to the target of the last step, which was
    // -4, 0, -10.
    h->DoMoveDefault();
    world.StepSeconds(0.6);
    EXPECT_LT(Engine::Vector3::Distance(rig->GetTransform()->Position(), {1, 2, -10}), 1e-3f);
}

} // namespace

namespace {

// Stands in for the input system, so that a test can call the component's callbacks directly with
// a chosen value.
Engine::CallbackContext Performed(Engine::Vector2 value) {
    Engine::CallbackContext c;
    c.phase = Engine::InputActionPhase::Performed;
    c.valueType = Engine::InputActionType::Vector2;
    c.value = value;
    return c;
}

TEST_F(HouseCameraTest, WheelZoomsAndMoveKeysMoveTheRigWithinTheLimitsUnlessLocked) {
    HouseCameraHandler* h = Make({});
    // The handler's object is already active when the input is added, so the fields are set
    // afterwards, before the world is stepped again.
    auto* input = h->GetGameObject()->AddComponent<Tovrin::Core::DuredeHouse::Cam::HouseCameraInput>();
    Shared::BoolVariable locked;
    input->cameraHandler = h;
    input->isInputLocked = &locked;
    input->zoomStep = 1.5f;
    input->moveStep = 3.0f;
    struct Step {
        const char* what;
        bool scroll; // else a move
        Engine::Vector2 value;
        bool lock;
        float expectedSize;
        Engine::Vector3 expectedRig;
    };
    // Start: size 6, rig at (1, 2, -10); size limits 3..7, x limits -4..4, z fixed at -10.
    const Step steps[] = {
        {"wheel up zooms in", true, {0, 1}, false, 4.5f, {1, 2, -10}},
        {"again, down to the limit", true, {0, 2}, false, 3.0f, {1, 2, -10}},
        {"wheel down zooms out", true, {0, -1}, false, 4.5f, {1, 2, -10}},
        {"a sideways scroll does nothing", true, {1, 0}, false, 4.5f, {1, 2, -10}},
        {"right moves the rig", false, {1, 0}, false, 4.5f, {4, 2, -10}},
        {"right again stops at the limit", false, {1, 0}, false, 4.5f, {4, 2, -10}},
        {"a stick barely pushed does nothing", false, {-0.3f, 0}, false, 4.5f, {4, 2, -10}},
        {"locked: the wheel does nothing", true, {0, 1}, true, 4.5f, {4, 2, -10}},
        {"locked: no move", false, {-1, 0}, true, 4.5f, {4, 2, -10}},
        {"left, unlocked", false, {-1, 0}, false, 4.5f, {1, 2, -10}},
    };
    // A zoom step of 1.5 takes 6 to 4.5 and then to the limit of 3. The wheel value of 2 in the
    // second step gives 3 whether or not the step scales with it. A move step of 3 takes x from 1
    // to 4, and back to 1 at the end.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // Set anew for every step, because the last one has to work again after two locked ones.
        locked.SetValue(s.lock);
        if (s.scroll)
            input->OnScroll(Performed(s.value));
        else
            input->OnMove(Performed(s.value));
        // 0.75 s covers both the 0.25 s zoom and the 0.5 s move, so the next step starts from a
        // camera at rest.
        world.StepSeconds(0.75);
        EXPECT_NEAR(camera->OrthographicSize(), s.expectedSize, 1e-3f);
        EXPECT_LT(Engine::Vector3::Distance(rig->GetTransform()->Position(), s.expectedRig), 1e-3f);
    }
}

} // namespace
