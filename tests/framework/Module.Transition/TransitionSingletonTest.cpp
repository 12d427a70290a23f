/*
 * Plays the transition singleton and its four effects in a headless world, frame by frame, and
 * checks what is on screen, when the load callback runs and how loud the music is. The fixture
 * registers small assets, loads a scene from JSON and starts the music. A test then starts a
 * transition, appends its callback to the returned sequence, steps a counted number of frames and
 * ends the transition again. All frame counts rest on a frame of 1/64 s and on a sequence spending
 * its first frame at elapsed time 0. The singleton, the screen and the assets are reached through
 * static calls, so the scene must be loaded first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Runtime/Module.Audio/AudioSingleton.h"
#include "framework/Runtime/Module.Audio/Component/AudioPlayerUnit.h"
#include "framework/Runtime/Module.Audio/Component/AudioSourceUnit.h"
#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "framework/Runtime/Module.Transition/Effect/TransitionEffect_Door.h"
#include "framework/Runtime/Module.Transition/Effect/TransitionEffect_Fade.h"
#include "framework/Runtime/Module.Transition/Effect/TransitionEffect_Mask.h"
#include "framework/Runtime/Module.Transition/Effect/TransitionEffect_Pop.h"
#include "framework/Runtime/Module.Transition/TransitionSingleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Assets.h"
#include "platform/engine/Application.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

using namespace Brasko::Module;
using Transition::TransitionSingleton;
using namespace Transition::Effect;

namespace {

// Each effect's half takes 16 frames of 1/64 s; so does the music's control tween.
constexpr int HalfFrames = 16;

// The music player, and the singleton with its four effects (door, fade, mask, pop), each on its own
// object with its own canvas below it. The fade has a loading group and sounds.
const char* SceneJson = R"({"$type": "Scene", "objects": [
  {"name": "Audio", "components": [{"$type": "AudioSingleton", "fadeTweenConfig": {"asset": "Test/Transition/Fade"},
     "players": {"3": {"ref": "Audio/Bgm", "component": "AudioPlayerUnit"},
                 "2": {"ref": "Audio/Ui", "component": "AudioPlayerUnit"}}}],
   "children": [
     {"name": "Bgm", "components": [{"$type": "AudioPlayerUnit", "fadeTweenConfig": {"asset": "Test/Transition/Fade"},
        "masterVolume": {"asset": "Test/Transition/Master"}}]},
     {"name": "Ui", "components": [{"$type": "AudioPlayerUnit", "fadeTweenConfig": {"asset": "Test/Transition/Fade"},
        "masterVolume": {"asset": "Test/Transition/Master"}, "maximumSourceCount": 4}]}]},
  {"name": "Transition", "components": [{"$type": "TransitionSingleton", "transitionControlVolume": 0.3,
     "targetEffects": [{"ref": "Transition/Door", "component": "TransitionEffect_Door"},
                       {"ref": "Transition/Fade", "component": "TransitionEffect_Fade"},
                       {"ref": "Transition/Mask", "component": "TransitionEffect_Mask"},
                       {"ref": "Transition/Pop", "component": "TransitionEffect_Pop"}]}],
   "children": [
     {"name": "Door", "components": [{"$type": "TransitionEffect_Door", "duration": 0.25,
        "canvas": {"ref": "Transition/Door/Canvas", "component": "Canvas"},
        "left": {"ref": "Transition/Door/Canvas/Left", "component": "Image"},
        "right": {"ref": "Transition/Door/Canvas/Right", "component": "Image"}}],
      "children": [{"name": "Canvas", "active": false, "transform": {"$type": "RectTransform"},
        "components": [{"$type": "Canvas"}],
        "children": [
          {"name": "Left", "transform": {"$type": "RectTransform", "position": [-960, 0, 0]}, "components": [{"$type": "Image"}]},
          {"name": "Right", "transform": {"$type": "RectTransform", "position": [960, 0, 0]}, "components": [{"$type": "Image"}]}]}]},
     {"name": "Fade", "components": [{"$type": "TransitionEffect_Fade", "duration": 0.25, "canvasGroupDuration": 0.125,
        "canvas": {"ref": "Transition/Fade/Canvas", "component": "Canvas"},
        "target": {"ref": "Transition/Fade/Canvas/Cover", "component": "CanvasGroup"},
        "loadingGroup": {"ref": "Transition/Fade/Canvas/Loading", "component": "CanvasGroup"},
        "fadeStartSfx": {"asset": "Test/Transition/Whoosh"}, "fadeEndSfx": {"asset": "Test/Transition/Whoosh"}}],
      "children": [{"name": "Canvas", "active": false, "transform": {"$type": "RectTransform"},
        "components": [{"$type": "Canvas"}],
        "children": [
          {"name": "Cover", "transform": {"$type": "RectTransform"}, "components": [{"$type": "CanvasGroup", "alpha": 0}, {"$type": "Image"}]},
          {"name": "Loading", "active": false, "transform": {"$type": "RectTransform"}, "components": [{"$type": "CanvasGroup", "alpha": 0}]}]}]},
     {"name": "Mask", "components": [{"$type": "TransitionEffect_Mask", "duration": 0.25, "radius": 1500,
        "canvas": {"ref": "Transition/Mask/Canvas", "component": "Canvas"},
        "target": {"ref": "Transition/Mask/Canvas/Hole", "component": "RectTransform"}}],
      "children": [{"name": "Canvas", "active": false, "transform": {"$type": "RectTransform"},
        "components": [{"$type": "Canvas"}],
        "children": [{"name": "Hole", "transform": {"$type": "RectTransform", "sizeDelta": [1500, 1500]},
                      "components": [{"$type": "CircleHoleCover"}]}]}]},
     {"name": "Pop", "components": [{"$type": "TransitionEffect_Pop", "duration": 0.25,
        "canvas": {"ref": "Transition/Pop/Canvas", "component": "Canvas"},
        "target": {"ref": "Transition/Pop/Canvas/Badge", "component": "RectTransform"}}],
      "children": [{"name": "Canvas", "active": false, "transform": {"$type": "RectTransform"},
        "components": [{"$type": "Canvas"}],
        "children": [{"name": "Badge", "transform": {"$type": "RectTransform", "scale": [0, 0, 0]},
                      "components": [{"$type": "Image"}]}]}]}]}]})";

// Sets up one world per test, since gtest builds a new fixture object each time. The raw pointers
// lead into that world's scene and are good only while their objects live.
class TransitionTest : public ::testing::Test {
public:
    void SetUp() override {
        Engine::Screen::Reset();
        // Fixes the width at 1920, because the door moves out by half of it and the tests expect
        // exactly 960.
        Engine::Screen::SetSize({1920, 1080});
        // The assets come before the scene, whose JSON refers to them by these keys. The 0.25 s
        // here makes the volume tween last 16 frames.
        Engine::Assets::AddFromJson(
            "Test/Transition/Fade",
            R"({"$type": "EasePairTweenConfig", "duration": 0.25, "easeA": 1, "easeB": 1})");
        Engine::Assets::AddFromJson("Test/Transition/Master",
                                    R"({"$type": "FloatVariable", "initialValue": 1})");
        // 8000 samples at 8000 Hz give one second of sound, so a sound started by an effect is
        // still playing when it is counted a frame later.
        Engine::Assets::Add(
            "Test/Transition/Clip",
            Engine::AudioClip::FromSamples("Test/Transition/Clip", std::vector<float>(8000, 0.25f), 1, 8000));
        // Channel 3 matches the key "3" in the scene's player table, which leads to the Bgm
        // player. Looping keeps the music going beyond the clip's one second.
        music = static_cast<const Audio::Data::AudioRefSO*>(Engine::Assets::AddFromJson(
            "Test/Transition/Music",
            R"({"$type": "AudioRefSO", "_Channel": 3, "_Clip": {"asset": "Test/Transition/Clip"}, "_Loop": true})"));
        // Channel 2 leads to the Ui player, so effect sounds can be counted there without the
        // music getting in the way.
        Engine::Assets::AddFromJson(
            "Test/Transition/Whoosh",
            R"({"$type": "AudioRefSO", "_Channel": 2, "_Clip": {"asset": "Test/Transition/Clip"}})");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the
        // pointers without checking them.
        ASSERT_NE(world.LoadSceneJson(SceneJson), nullptr);
        ASSERT_TRUE(TransitionSingleton::TryGetInstance(transition));
        Audio::AudioSingleton* audio = nullptr;
        ASSERT_TRUE(Audio::AudioSingleton::TryGetInstance(audio));
        bgm = audio->GetPlayer(Audio::Data::AudioChannel::Bgm);
        ui = audio->GetPlayer(Audio::Data::AudioChannel::Sfx_UI);
        world.StepFrames(1);
        music->Play();
    }
    // The screen size is global and would otherwise carry over into the next test.
    void TearDown() override { Engine::Screen::Reset(); }

    // The index follows the order of targetEffects in the scene: door, fade, mask, pop. A type
    // that does not fit the index gives null.
    template <class T> T* Effect(int index) const {
        return dynamic_cast<T*>(transition->targetEffects[static_cast<std::size_t>(index)].Get());
    }
    // Adds up one for each unit whose source is playing. The scene allows this player four
    // sources.
    int UiSoundsPlaying() const {
        int n = 0;
        for (auto& unit : ui->Units())
            n += unit->Source()->IsPlaying();
        return n;
    }

    Engine::Testing::HeadlessWorld world;
    const Audio::Data::AudioRefSO* music = nullptr;
    TransitionSingleton* transition = nullptr;
    Audio::Component::AudioPlayerUnit* bgm = nullptr;
    Audio::Component::AudioPlayerUnit* ui = nullptr;
};

// What each effect shows when the screen is fully covered, and when it is uncovered again.
struct EffectCase {
    const char* name;
    int index;
    // Both predicates take the fixture and look the effect up on each call, so they report the
    // state at that moment. The first is run from inside the load callback.
    std::function<bool(TransitionTest&)> covered;
    std::function<bool(TransitionTest&)> uncovered;
};

} // namespace

TEST_F(TransitionTest, EachEffectCoversThenUncoversWithTheLoadRunOnceBehindTheCover) {
    auto localX = [](Engine::UI::Image* image) { return image->GetTransform()->LocalPosition().x; };
    // The values are compared exactly: an effect has to land on its end value, not merely come
    // close to it.
    const std::vector<EffectCase> cases = {
        {"door", 0,
         [&](TransitionTest& t) {
             auto* door = t.Effect<TransitionEffect_Door>(0);
             // Covered means that both panels have met in the middle.
             return localX(door->left.Get()) == 0.0f && localX(door->right.Get()) == 0.0f;
         },
         [&](TransitionTest& t) {
             // Out by half the display's width.
             auto* door = t.Effect<TransitionEffect_Door>(0);
             return localX(door->left.Get()) == -960.0f && localX(door->right.Get()) == 960.0f;
         }},
        {"fade", 1,
         [](TransitionTest& t) { return t.Effect<TransitionEffect_Fade>(1)->target->Alpha() == 1.0f; },
         [](TransitionTest& t) {
             auto* fade = t.Effect<TransitionEffect_Fade>(1);
             // The loading group's object must be switched off too; a transparent cover alone is
             // not enough.
             return fade->target->Alpha() == 0.0f && !fade->loadingGroup->GetGameObject()->ActiveSelf();
         }},
        {"mask", 2,
         [](TransitionTest& t) {
             // The mask shows the screen through a hole, so the screen is covered when the hole
             // has no size left.
             return t.Effect<TransitionEffect_Mask>(2)->target->SizeDelta() == Engine::Vector2{0, 0};
         },
         [](TransitionTest& t) {
             return t.Effect<TransitionEffect_Mask>(2)->target->SizeDelta() == Engine::Vector2{1500, 1500};
         }},
        {"pop", 3,
         [](TransitionTest& t) {
             return t.Effect<TransitionEffect_Pop>(3)->target->LocalScale() == Engine::Vector3{1, 1, 1};
         },
         [](TransitionTest& t) {
             return t.Effect<TransitionEffect_Pop>(3)->target->LocalScale() == Engine::Vector3{0, 0, 0};
         }},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        int loads = 0;
        bool coveredAtLoad = false;
        int frame = 0;
        // The callback stands where a real caller would load its scene. It is appended to the
        // cover's own sequence, so it runs after the cover's steps, and it records the state at
        // that very moment.
        TransitionSingleton::StartTransition(c.index).AppendCallback([&] {
            ++loads;
            coveredAtLoad = c.covered(*this) && TransitionSingleton::IsActive();
        });
        // Holds at once, before any frame has run, so a caller can rely on it right after the
        // start.
        EXPECT_TRUE(TransitionSingleton::IsActive());
        EXPECT_EQ(transition->CurrIndex(), c.index);
        // 48 frames are enough for the longest case: the fade's cover takes 16, its loading group
        // 8 and the music's tween 16, which makes 40.
        for (; frame < 3 * HalfFrames; ++frame)
            world.StepFrames(1);
        EXPECT_EQ(loads, 1);
        EXPECT_TRUE(coveredAtLoad);
        EXPECT_EQ(Engine::Application::BackgroundLoadingPriority(), Engine::ThreadPriority::High);
        // The music is lowered once the screen is covered.
        EXPECT_FLOAT_EQ(bgm->ControlVolume(), 0.3f);
        // Nothing uncovers by itself: the cover stays up until EndTransition, however long the
        // load takes.
        EXPECT_TRUE(TransitionSingleton::IsActive());

        TransitionSingleton::EndTransition();
        world.StepFrames(1);
        // The priority drops in the first frame after the end call, while the cover is still
        // waiting.
        EXPECT_EQ(Engine::Application::BackgroundLoadingPriority(), Engine::ThreadPriority::Low);
        // Waiting 0.2 s takes 12.8 frames and the uncover 16, together 28.8, so 29 frames are
        // needed after the one already stepped.
        world.StepFrames(HalfFrames + 12 + 1); // 0.2 s of waiting, then the uncover
        EXPECT_FALSE(TransitionSingleton::IsActive());
        EXPECT_TRUE(c.uncovered(*this));
        // Leaves the music's 16-frame tween time to come back to full volume.
        world.StepFrames(HalfFrames + 1);
        EXPECT_FLOAT_EQ(bgm->ControlVolume(), 1.0f);
        // Ending must not run the callback again. The next case then starts from an uncovered
        // screen and unlowered music.
        EXPECT_EQ(loads, 1);
    }
}

TEST_F(TransitionTest, FadeWithoutLoadingGroupCoversInExactlyItsDuration) {
    auto* fade = Effect<TransitionEffect_Fade>(1);
    // Cleared before the start, so that the sequence holds nothing but the cover itself.
    fade->loadingGroup = {};
    fade->fadeStartSfx = nullptr;
    // The callback sees the number of frames completed before the current one, and -1 would mean
    // that it never ran. In the first step it would read 0, at elapsed time 0; the step that
    // reaches 16/64 s reads 16.
    int loadFrame = -1, frame = 0;
    TransitionSingleton::StartTransition(1).AppendCallback([&] { loadFrame = frame; });
    // The sequence first updates in the next frame (elapsed 0); 16 frames later it is complete.
    for (frame = 0; frame <= HalfFrames + 1; ++frame)
        world.StepFrames(1);
    EXPECT_EQ(loadFrame, HalfFrames);
}

TEST_F(TransitionTest, TheFadesLoadingGroupComesUpAfterTheCoverAndSoundsPlayAtEachStart) {
    auto* fade = Effect<TransitionEffect_Fade>(1);
    int loadFrame = -1, frame = 0;
    TransitionSingleton::StartTransition(1).AppendCallback([&] { loadFrame = frame; });
    world.StepFrames(1);
    ++frame;
    // The group's object is switched on from the first frame, although it stays transparent until
    // the cover is complete.
    EXPECT_TRUE(fade->loadingGroup->GetGameObject()->ActiveSelf());
    EXPECT_EQ(UiSoundsPlaying(), 1);
    // Brings the total to 17 steps, which is 16/64 s elapsed: the cover has just become opaque and
    // the group's own fade is only about to begin.
    for (; frame <= HalfFrames; ++frame)
        world.StepFrames(1);
    EXPECT_EQ(fade->target->Alpha(), 1.0f);
    EXPECT_EQ(fade->loadingGroup->Alpha(), 0.0f);
    for (; frame < 2 * HalfFrames; ++frame)
        world.StepFrames(1);
    EXPECT_EQ(fade->loadingGroup->Alpha(), 1.0f);
    // 0.25 s and 0.125 s make 0.375 s, or 24 frames, so the load waits for the loading group as
    // well as for the cover.
    EXPECT_EQ(loadFrame, HalfFrames + HalfFrames / 2); // after the group's 0.125 s
}

TEST_F(TransitionTest, WithoutControlVolumeTheMusicKeepsItsVolume) {
    // A factor of 1 means no lowering.
    transition->transitionControlVolume = 1.0f;
    TransitionSingleton::StartTransition(0);
    for (int i = 0; i < 3 * HalfFrames; ++i) {
        world.StepFrames(1);
        // Checked in each frame, because a short dip that recovers would not show at the end.
        EXPECT_EQ(bgm->ControlVolume(), 1.0f);
    }
}

TEST_F(TransitionTest, EndWithoutStartUsesEffectZeroAndWaitsFirst) {
    auto* door = Effect<TransitionEffect_Door>(0);
    // An odd position between closed and open, so that any movement, or a jump to either end, can
    // be seen.
    door->left->GetTransform()->SetLocalPosition({-100, 0, 0});
    TransitionSingleton::EndTransition();
    // The first frame counts as 0, so 13 steps reach 12/64 s, or 0.1875 s, which is just short of
    // the wait.
    world.StepFrames(1 + 12);
    EXPECT_EQ(door->left->GetTransform()->LocalPosition().x, -100.0f); // still waiting its 0.2 s
    // Now 14/64 s, or about 0.219 s, has passed. The wait is over and the panel has begun to move
    // outwards.
    world.StepFrames(2);
    EXPECT_LT(door->left->GetTransform()->LocalPosition().x, -100.0f);
}

TEST_F(TransitionTest, StartDuringAnUncoverCoversFromWhereItStands) {
    auto* door = Effect<TransitionEffect_Door>(0);
    TransitionSingleton::StartTransition(0);
    // Twice the cover's length, so the door is fully closed before the uncover begins.
    world.StepFrames(2 * HalfFrames);
    TransitionSingleton::EndTransition();
    // 22 steps are 21/64 s, or 0.328 s. Less the 0.2 s wait, that leaves 0.128 s of the 0.25 s
    // uncover.
    world.StepFrames(1 + 13 + HalfFrames / 2); // halfway out
    // The position actually reached is kept for the comparison below; the check after it only
    // makes sure that the panel is well between both ends.
    const float x = door->left->GetTransform()->LocalPosition().x;
    EXPECT_NEAR(x, -480.0f, 80.0f);
    TransitionSingleton::StartTransition(0);
    world.StepFrames(1);
    // The new sequence spends this frame at elapsed time 0, so a jump back to the open or the
    // closed position would show here.
    EXPECT_FLOAT_EQ(door->left->GetTransform()->LocalPosition().x, x);
    // The cover takes its full 16 frames even though only about half of the way is left.
    world.StepFrames(HalfFrames);
    EXPECT_EQ(door->left->GetTransform()->LocalPosition().x, 0.0f);
    EXPECT_TRUE(TransitionSingleton::IsActive()); // the killed uncover never switched the canvas off
}

TEST_F(TransitionTest, AnIndexOutsideTheEffectsCoversWithTheFirstAndWarnsOnce) {
    // The valid indices are 0 to 3, so these two lie just past the end and just below the start.
    for (int index : {4, -1}) {
        SCOPED_TRACE(index);
        // Without this the second round would also find the lines of the first.
        world.ClearLog();
        int loads = 0;
        TransitionSingleton::StartTransition(index).AppendCallback([&] { ++loads; });
        // The fallback is chosen when the transition starts, so the door is active before any
        // frame runs.
        EXPECT_TRUE(Effect<TransitionEffect_Door>(0)->IsActive());
        world.StepFrames(2 * HalfFrames);
        EXPECT_EQ(loads, 1);
        // Counts only warnings that name the index as it was asked for, not the one used in its
        // place.
        int warnings = 0;
        for (const auto& line : world.LogLines())
            warnings += line.level == Engine::LogLevel::Warning &&
                        line.text.find("index " + std::to_string(index)) != std::string::npos;
        EXPECT_EQ(warnings, 1);
        // The singleton stores the index it really used, which is how the end call below finds the
        // door again.
        EXPECT_EQ(transition->CurrIndex(), 0);
        TransitionSingleton::EndTransition();
        // The wait and the uncover need about 29 frames, so 48 leave the door open and idle for
        // the next index.
        world.StepFrames(3 * HalfFrames);
        EXPECT_FALSE(TransitionSingleton::IsActive());
    }
}

TEST_F(TransitionTest, WithoutASingletonNothingIsCovered) {
    // The fixture's transition pointer is dead after this, so only the static calls are used from
    // here on.
    Engine::DestroyImmediate(transition->GetGameObject());
    // The call still returns a sequence object, only an inactive one, so a caller gets something
    // it can ask and not an exception.
    EXPECT_FALSE(TransitionSingleton::StartTransition(0).IsActive());
    EXPECT_FALSE(TransitionSingleton::EndTransition().IsActive());
    EXPECT_FALSE(TransitionSingleton::IsActive());
}
