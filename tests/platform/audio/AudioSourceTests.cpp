/*
 * Plays sounds through the component, the shared mixer and the silent output, with a headless
 * world as the clock. Stepping the world is what renders audio, so the tests turn world frames
 * into sample indexes and clip positions and compare them with exact numbers. Capture has to be on
 * before the frames of interest, since the captured samples are counted from there.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "AudioTestSupport.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "support/HeadlessWorld.h"

using Engine::AudioSource;
using Engine::AudioSystem;

namespace {

// Frames of 1/64 s at the mixer's 48 kHz are exactly 750 output frames.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = Engine::GameObject::Create("Speaker");
        source = go->AddComponent<AudioSource>();
        // Null while the device output is in use, and the tests that capture need it.
        silent = AudioSystem::Silent();
        ASSERT_NE(silent, nullptr);
        // The sample counts in the tests hold at this rate only.
        ASSERT_EQ(AudioSystem::Mixer().SampleRate(), 48000);
    }

    Engine::Testing::HeadlessWorld world;
    AudioSource* source = nullptr;
    Engine::SilentAudioOutput* silent = nullptr;
};

} // namespace

TEST_F(AudioSourceTest, DelayedPlayStartsAtTheRightSample) {
    auto clip = AudioTest::ConstantClip(0.5f, 48000);
    source->SetClip(clip.get());
    world.StepFrames(2);
    // Capture starts after the first two frames, so index 0 is the moment of the PlayDelayed call
    // and the sound is due at 0.25 * 48000 = 12000.
    silent->SetCapture(true);
    source->PlayDelayed(0.25f);
    // A source counts as playing while its delay still runs.
    EXPECT_TRUE(source->IsPlaying());
    world.StepSeconds(0.5);
    EXPECT_EQ(AudioTest::FirstSoundingFrame(silent->Captured()), 12000);
}

TEST_F(AudioSourceTest, OneShotStopsPlayingAtItsEndAndALoopNever) {
    auto clip = AudioTest::ConstantClip(0.5f, 4800); // 0.1 s
    source->SetClip(clip.get());
    source->Play();
    world.StepFrames(6); // 4500 frames rendered
    EXPECT_TRUE(source->IsPlaying());
    // The seventh frame brings the total to 5250, past the clip's 4800.
    world.StepFrames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);

    source->SetLoop(true);
    source->Play();
    world.StepSeconds(3.0);
    EXPECT_TRUE(source->IsPlaying());
    // The position of a loop wraps, so after 3 s it is still inside the 0.1 s clip.
    EXPECT_LT(source->Time(), source->ClipLength());
}

TEST_F(AudioSourceTest, PositionAdvancesWithPitch) {
    auto clip = AudioTest::ConstantClip(0.5f, 48000 * 4);
    source->SetClip(clip.get());
    for (float pitch : {1.0f, 2.0f, 0.5f}) {
        source->SetPitch(pitch);
        // Play on a source that is already playing starts again at 0; otherwise the second round
        // would read 1.5 and not 1.
        source->Play();
        world.StepFrames(32); // half a second
        EXPECT_FLOAT_EQ(source->Time(), 0.5f * pitch) << "pitch " << pitch;
    }
    // A pitch change while playing takes effect from there on.
    source->SetPitch(1.0f);
    source->Play();
    world.StepFrames(32);
    source->SetPitch(2.0f);
    world.StepFrames(32);
    // 0.5 s at pitch 1 and 1 s of clip at pitch 2 add up to 1.5.
    EXPECT_FLOAT_EQ(source->Time(), 1.5f);
}

TEST_F(AudioSourceTest, VolumeZeroAndMuteMixSilence) {
    auto clip = AudioTest::ConstantClip(0.5f, 48000);
    source->SetClip(clip.get());
    silent->SetCapture(true);
    source->SetVolume(0.0f);
    source->Play();
    world.StepFrames(8);
    EXPECT_EQ(AudioTest::FirstSoundingFrame(silent->Captured()), -1);
    // Silence is not an end: the voice keeps running.
    EXPECT_TRUE(source->IsPlaying());

    source->SetVolume(1.0f);
    source->SetMute(true);
    world.StepFrames(8);
    EXPECT_EQ(AudioTest::FirstSoundingFrame(silent->Captured()), -1);
    source->SetMute(false);
    world.StepFrames(1);
    // Sixteen silent frames came first, so the sound returns with the first sample after unmuting.
    EXPECT_EQ(AudioTest::FirstSoundingFrame(silent->Captured()), 16 * 750);
}

TEST_F(AudioSourceTest, StopDisableAndClipChangeEndPlayback) {
    auto clip = AudioTest::ConstantClip(0.5f, 48000);
    auto other = AudioTest::ConstantClip(0.25f, 48000);
    source->SetClip(clip.get());
    // A loop has no end of its own, so what ends it below is the call under test.
    source->SetLoop(true);

    source->Play();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->SetClip(other.get());
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(AudioSystem::Mixer().VoiceCount(), 0);
}

TEST_F(AudioSourceTest, SetTimeBeforePlayStartsThereAndIsClamped) {
    auto clip = AudioTest::ConstantClip(0.5f, 48000); // 1 s
    source->SetClip(clip.get());
    source->SetTime(0.75f);
    source->Play();
    world.StepFrames(8); // 0.125 s
    EXPECT_FLOAT_EQ(source->Time(), 0.875f);
    // Beyond the end of the 1 s clip: the position is held to the clip and the next frame ends the
    // voice.
    source->SetTime(5.0f);
    world.StepFrames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->ClipLength(), 1.0f);
}

TEST_F(AudioSourceTest, PlayWithoutClipDoesNothing) {
    source->Play();
    source->PlayDelayed(1.0f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0f);
    EXPECT_EQ(source->ClipLength(), 0.0f);
}

TEST(AudioSystemTest, ANewWorldStopsVoicesAndRestartsTheClock) {
    // Outside the inner block, so that the clip outlives the first world and its looping voice.
    auto clip = AudioTest::ConstantClip(0.5f, 48000);
    {
        Engine::Testing::HeadlessWorld world;
        Engine::AudioMixer::VoiceSettings loop;
        loop.loop = true;
        AudioSystem::Mixer().Play(clip.get(), loop);
        world.StepFrames(3);
        EXPECT_EQ(AudioSystem::Mixer().Clock(), 2250);
    }
    Engine::Testing::HeadlessWorld world;
    EXPECT_EQ(AudioSystem::Mixer().VoiceCount(), 0);
    EXPECT_EQ(AudioSystem::Mixer().Clock(), 0);
    EXPECT_STREQ(AudioSystem::OutputName(), "silent");
}

TEST(AudioSystemTest, DeviceOutputOpensAndGivesWayToTheSilentOne) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0); // no sound card needed
    Engine::Testing::HeadlessWorld world;
    ASSERT_TRUE(AudioSystem::UseDevice());
    EXPECT_STREQ(AudioSystem::OutputName(), "sdl");
    EXPECT_EQ(AudioSystem::Silent(), nullptr);
    AudioSystem::UseSilent();
    EXPECT_STREQ(AudioSystem::OutputName(), "silent");
    ASSERT_NE(AudioSystem::Silent(), nullptr);
}

TEST(AudioSourceScene, SourceFromSceneDataPlaysItsClipOnAwake) {
    Engine::Testing::HeadlessWorld world;
    auto* scene = world.LoadSceneJson(R"({"objects": [{"name": "Speaker", "components": [
        {"$type": "AudioSource", "clip": {"asset": "Sounds/ButtonClick"}, "playOnAwake": true, "volume": 0.5,
         "priority": 64, "spatialBlend": 0, "rolloffMode": 1, "minDistance": 0, "maxDistance": 1}]}]})",
                                      "Speaker");
    ASSERT_NE(scene, nullptr) << world.Errors().front();
    auto* source = scene->GetRootGameObjects()[0]->GetComponent<AudioSource>();
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Priority(), 64);
    EXPECT_EQ(source->rolloffMode, Engine::AudioRolloffMode::Linear);
    // The extra 0.05 s is a little over three frames and leaves room for rounding to whole frames.
    world.StepSeconds(source->ClipLength() + 0.05);
    EXPECT_FALSE(source->IsPlaying());
}
