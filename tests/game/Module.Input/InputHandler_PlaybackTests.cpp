/*
 * Checks how InputHandler_Playback turns stick values, on-screen buttons and swipes into Move
 * calls. MoveProbe overrides Move to log each direction with a frame number that the fixture's
 * Step counts up, so tests compare both the moves and their timing. Mark sets the frame that
 * Frames counts from. A held stick is sent once through Hold and stays in force in the handler
 * until another performed value replaces it.
 */
#include "game/Scripts/Module.Input/InputHandler_Playback.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/InputSystem.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using Brasko::Data::Direction;
using Tovrin::Module::Input::InputHandler_Playback;

namespace {

// Records the moves handed on, with the frame they came in.
class MoveProbe : public InputHandler_Playback {
public:
    std::vector<std::pair<int, Direction>> moves;
    // Raised by the fixture before each world frame, so a move made between steps carries the
    // number of the frame last run.
    int frame = 0;
    void Move(Direction dir) override {
        // The base runs first, so the handler behaves as it would without the probe and the log is
        // only added on top.
        InputHandler_Playback::Move(dir);
        moves.push_back({frame, dir});
    }
};

Engine::CallbackContext Context(Engine::InputActionPhase phase, Engine::Vector2 value = {}) {
    Engine::CallbackContext c;
    c.phase = phase;
    c.valueType = Engine::InputActionType::Vector2;
    c.value = value;
    return c;
}

constexpr auto Performed = Engine::InputActionPhase::Performed;
constexpr auto Started = Engine::InputActionPhase::Started;
constexpr auto Canceled = Engine::InputActionPhase::Canceled;

// Frames of 1/64 s; the hold delay is 16 frames and the repeat interval 8.
class PlaybackInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        method = std::make_unique<Shared::IntVariable>();
        method->SetInitialValue(1);
        world = std::make_unique<Engine::Testing::HeadlessWorld>();
        pad = Engine::GameObject::Create("Pad");
        auto* go = Engine::GameObject::Create("Input");
        // Inactive while the fields are filled in, so that enabling already finds the variable,
        // the pad and the timer lengths.
        go->SetActive(false);
        probe = go->AddComponent<MoveProbe>();
        probe->mobileControlMethod = method.get();
        probe->mobileController = Engine::Ref<Engine::GameObject>(pad);
        probe->holdTimer.TargetTime = 0.25f;
        probe->repeatTimer.TargetTime = 0.125f;
        go->SetActive(true);
        // Runs one frame and empties the log, so that nothing from start-up counts as a move in a
        // test.
        Step(1);
        probe->moves.clear();
    }
    // The world goes first, because the probe it holds points to the method variable.
    void TearDown() override { world.reset(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++probe->frame;
            world->StepFrames(1);
        }
    }
    void Hold(Engine::Vector2 value) { probe->OnMove(Context(Performed, value)); }
    std::vector<Direction> Dirs() const {
        std::vector<Direction> d;
        for (auto& m : probe->moves)
            d.push_back(m.second);
        return d;
    }
    std::vector<int> Frames() const {
        std::vector<int> f;
        for (auto& m : probe->moves)
            f.push_back(m.first - start);
        return f;
    }
    void Mark() { start = probe->frame; }

    std::unique_ptr<Shared::IntVariable> method;
    std::unique_ptr<Engine::Testing::HeadlessWorld> world;
    Engine::GameObject* pad = nullptr;
    MoveProbe* probe = nullptr;
    int start = 0;
};

} // namespace

ENGINE_REGISTER_AS(MoveProbe, "InputHandler_PlaybackTests_MoveProbe");

TEST_F(PlaybackInputTest, AMoveValueCountsFromHalfItsLengthAndGoesTheWayToDirectionGives) {
    struct Case {
        Engine::Vector2 value;
        std::vector<Direction> moves;
    };
    // The threshold of 0.5 is inclusive and applies to the length of the value. On an exact
    // diagonal the horizontal axis wins: (-0.5, -0.5) has length 0.71 and goes Left.
    const Case cases[] = {
        {{0.49f, 0.0f}, {}},
        {{0.5f, 0.0f}, {Direction::Right}},
        {{-0.5f, -0.5f}, {Direction::Left}},
        {{0.0f, 1.0f}, {Direction::Up}},
        {{0.0f, -0.7f}, {Direction::Down}},
    };
    for (const Case& c : cases) {
        probe->moves.clear();
        Hold(c.value);
        // Three frames are well short of the 16-frame hold delay, so a counted value gives exactly
        // one move.
        Step(3);
        EXPECT_EQ(Dirs(), c.moves) << c.value.x << "," << c.value.y;
        // Rest arrives as a performed zero; it must stop both timers and set the hold time back to
        // zero, or the next case would start partly through the delay.
        Hold({});
        Step(1);
        EXPECT_FALSE(probe->holdTimer.IsEnabled || probe->repeatTimer.IsEnabled);
        EXPECT_EQ(probe->holdTimer.Time, 0.0f);
    }
}

TEST_F(PlaybackInputTest, AHeldDirectionMovesAtOnceAfterTheHoldDelayAndThenPerInterval) {
    Mark();
    Hold({1.0f, 0.0f});
    Step(40);
    // The frame that starts a timer counts as its first. The hold delay covers frames 1 to 16 and
    // the first interval frames 16 to 23; after that a move comes every 8 frames.
    EXPECT_EQ(Frames(), (std::vector<int>{1, 16, 23, 31, 39}));
    // A cancel is ignored: the value stays until rest arrives as a performed (0, 0).
    probe->OnMove(Context(Canceled));
    // After frame 39 the next repeat is due at 47, inside these frames 41 to 48, which makes it
    // the sixth move.
    Step(8);
    EXPECT_EQ(probe->moves.size(), 6u);
    Hold({});
    Step(4);
    probe->moves.clear();
    Mark();
    Hold({1.0f, 0.0f});
    Step(1);
    EXPECT_EQ(Frames(), (std::vector<int>{1})) << "pushing again moves at once";
}

TEST_F(PlaybackInputTest, TurningWhileHeldMovesAtOnceAndRestartsTheHoldDelay) {
    Mark();
    Hold({1.0f, 0.0f});
    Step(10);
    Hold({0.0f, 1.0f});
    Step(20);
    EXPECT_EQ(Dirs(), (std::vector<Direction>{Direction::Right, Direction::Up, Direction::Up}));
    // Up starts at frame 11 and its new hold delay covers frames 11 to 26. The next repeat, at 33,
    // lies beyond the 30 frames run.
    EXPECT_EQ(Frames(), (std::vector<int>{1, 11, 26}));
}

TEST_F(PlaybackInputTest, AMoveFromElsewhereInAnotherDirectionMakesTheHeldStickMoveAgain) {
    Hold({1.0f, 0.0f});
    Step(5);
    // Index 2 moves Up inside the call, so the last direction no longer matches the stick still
    // held Right. The next frame sees that as a turn and moves Right at once, without waiting for
    // the hold delay.
    probe->OnJoystick(2);
    Mark();
    Step(1);
    EXPECT_EQ(Dirs(), (std::vector<Direction>{Direction::Right, Direction::Up, Direction::Right}));
    EXPECT_EQ(Frames().back(), 1);
}

TEST_F(PlaybackInputTest, OnScreenButtonsMapTheirIndexAndIgnoreOthers) {
    struct Case {
        int index;
        std::vector<Direction> moves;
    };
    for (const Case& c : {Case{0, {Direction::Left}}, Case{1, {Direction::Right}}, Case{2, {Direction::Up}},
                          Case{3, {Direction::Down}}, Case{4, {}}, Case{-1, {}}}) {
        probe->moves.clear();
        probe->OnJoystick(c.index);
        EXPECT_EQ(Dirs(), c.moves) << c.index;
    }
}

TEST_F(PlaybackInputTest, SwipesCountFromTheSensitivityOnlyInTheSwipeMethod) {
    struct Case {
        int method;
        Engine::Vector2 swipe;
        std::vector<Direction> moves;
    };
    // Ten units are enough and nine are not. The longer axis decides, so (-12, 3) goes Left.
    // Methods 1 and 2 accept swipes, while method 0 shows the pad and ignores them.
    const Case cases[] = {
        {1, {9.0f, 0.0f}, {}},
        {1, {10.0f, 0.0f}, {Direction::Right}},
        {1, {0.0f, -40.0f}, {Direction::Down}},
        {2, {-12.0f, 3.0f}, {Direction::Left}},
        {0, {0.0f, 40.0f}, {}},
    };
    for (const Case& c : cases) {
        method->SetValue(c.method);
        EXPECT_EQ(pad->ActiveSelf(), c.method == 0) << "the on-screen pad follows the method at once";
        probe->moves.clear();
        const Engine::Vector2 from{200.0f, 300.0f};
        Engine::InputSystem::QueueEvent(Engine::InputEvent::TouchDown(0, from));
        // The touch must be processed before the Started call, which takes the swipe's start from
        // it. The same holds for the move and release before Canceled, where the swipe is
        // measured.
        Step(1);
        probe->OnTouch(Context(Started));
        Engine::InputSystem::QueueEvent(Engine::InputEvent::TouchMove(0, from + c.swipe));
        Engine::InputSystem::QueueEvent(Engine::InputEvent::TouchUp(0, from + c.swipe));
        Step(1);
        probe->OnTouch(Context(Canceled));
        EXPECT_EQ(Dirs(), c.moves) << c.method << " " << c.swipe.x << "," << c.swipe.y;
    }
}

TEST_F(PlaybackInputTest, EnablingForgetsTheLastDirection) {
    probe->OnJoystick(1);
    EXPECT_EQ(probe->prevDir, Direction::Right);
    probe->GetGameObject()->SetActive(false);
    probe->GetGameObject()->SetActive(true);
    EXPECT_EQ(probe->prevDir, Direction::None);
}
