/*
 * Plays clips on a mixer that has no scene and no output behind it and checks the samples it
 * renders. A test starts voices with Play, pulls interleaved stereo floats through RenderAll, and
 * reads the result or asks the mixer about a voice by its id. Rendering is what moves time on: a
 * voice ends, or a delay runs out, after a count of rendered frames and not after a wait, which
 * makes the expected values exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AudioTestSupport.h"
#include "platform/audio/AudioMixer.h"

using Engine::AudioMixer;

namespace {

// Frame i lands in out[2 * i] (left) and out[2 * i + 1] (right). A call goes on where the last one
// stopped, so splitting a render into blocks must not change the sound.
std::vector<float> RenderAll(AudioMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(2 * frames));
    mixer.Render(out.data(), frames);
    return out;
}

} // namespace

TEST(AudioMixer, DelayedStartBeginsAtTheExactFrameAcrossBlocks) {
    // Delays that fall inside a block, on a block edge and in a later block.
    for (int delay : {0, 1, 255, 256, 700}) {
        AudioMixer mixer(48000);
        auto clip = AudioTest::ConstantClip(0.5f, 4800);
        mixer.Play(clip.get(), {}, delay);
        std::vector<float> all;
        // Four blocks make 1024 frames, so a delay of 700 ends at offset 188 of the third one.
        for (int block = 0; block < 4; ++block) {
            auto part = RenderAll(mixer, 256);
            all.insert(all.end(), part.begin(), part.end());
        }
        EXPECT_EQ(AudioTest::FirstSoundingFrame(all), delay) << "delay " << delay;
    }
}

TEST(AudioMixer, VoicesAddWithTheirOwnGain) {
    AudioMixer mixer(48000);
    auto a = AudioTest::ConstantClip(0.5f, 100);
    auto b = AudioTest::ConstantClip(0.25f, 100);
    AudioMixer::VoiceSettings half;
    half.volume = 0.5f;
    mixer.Play(a.get(), {});
    mixer.Play(b.get(), half);
    auto out = RenderAll(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], 0.5f + 0.125f);
    EXPECT_FLOAT_EQ(out[1], 0.5f + 0.125f);
}

TEST(AudioMixer, PitchResamplesAndEndsOneShotsEarlier) {
    struct Case {
        float pitch;
        int clipRate;
        int framesToEnd; // output frames at 48 kHz until a 4800-frame clip has played out
    };
    // The last frame follows from 4800 / pitch * 48000 / clipRate: pitch 0.5 gives 9600, and so
    // does a 24 kHz clip at pitch 1.
    for (const Case& c : std::vector<Case>{
             {1.0f, 48000, 4800}, {2.0f, 48000, 2400}, {0.5f, 48000, 9600}, {1.0f, 24000, 9600}}) {
        AudioMixer mixer(48000);
        auto clip = AudioTest::ConstantClip(0.5f, 4800, c.clipRate);
        AudioMixer::VoiceSettings s;
        s.pitch = c.pitch;
        auto id = mixer.Play(clip.get(), s);
        // Stopping one frame short and then rendering that frame pins the end to an exact frame.
        RenderAll(mixer, c.framesToEnd - 1);
        EXPECT_TRUE(mixer.IsPlaying(id)) << "pitch " << c.pitch << " rate " << c.clipRate;
        RenderAll(mixer, 1);
        EXPECT_FALSE(mixer.IsPlaying(id)) << "pitch " << c.pitch << " rate " << c.clipRate;
    }
}

TEST(AudioMixer, LinearInterpolationBetweenSamplesAtHalfSpeed) {
    AudioMixer mixer(48000);
    auto ramp = Engine::AudioClip::FromSamples("ramp", {0.0f, 1.0f, 0.0f, -1.0f}, 1, 48000);
    AudioMixer::VoiceSettings s;
    s.pitch = 0.5f;
    mixer.Play(ramp.get(), s);
    auto out = RenderAll(mixer, 4);
    // The voice reads at 0, 0.5, 1 and 1.5, so the last value lies halfway from 1 down to 0.
    std::vector<float> left{out[0], out[2], out[4], out[6]};
    EXPECT_EQ(left, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.5f}));
}

TEST(AudioMixer, LoopWrapsAndNeverEnds) {
    AudioMixer mixer(48000);
    auto clip = Engine::AudioClip::FromSamples("steps", {0.1f, 0.2f, 0.3f}, 1, 48000);
    AudioMixer::VoiceSettings s;
    s.loop = true;
    auto id = mixer.Play(clip.get(), s);
    auto out = RenderAll(mixer, 7);
    EXPECT_FLOAT_EQ(out[6], 0.1f); // frame 3 is the loop's first sample again
    EXPECT_FLOAT_EQ(out[12], 0.1f);
    RenderAll(mixer, 48000);
    EXPECT_TRUE(mixer.IsPlaying(id));
}

TEST(AudioMixer, StereoClipKeepsItsChannels) {
    AudioMixer mixer(48000);
    auto clip = Engine::AudioClip::FromSamples("lr", {0.25f, -0.75f, 0.25f, -0.75f}, 2, 48000);
    mixer.Play(clip.get(), {});
    auto out = RenderAll(mixer, 1);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.75f);
}

TEST(AudioMixer, LeastImportantVoicesGoSilentBeyondTheAudibleLimit) {
    AudioMixer mixer(48000);
    mixer.SetMaxAudibleVoices(1);
    auto loud = AudioTest::ConstantClip(0.5f, 100);
    auto quiet = AudioTest::ConstantClip(0.25f, 100);
    AudioMixer::VoiceSettings low, high;
    // The lower number wins: the quiet voice at 10 is heard and the louder one at 200 is not.
    low.priority = 200;
    high.priority = 10;
    auto lowId = mixer.Play(loud.get(), low);
    mixer.Play(quiet.get(), high);
    auto out = RenderAll(mixer, 10);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    // The culled voice still advances, so it ends on time.
    EXPECT_DOUBLE_EQ(mixer.Position(lowId), 10.0);
}

TEST(AudioMixer, ZeroVolumeAndStoppedVoicesMixSilence) {
    AudioMixer mixer(48000);
    auto clip = AudioTest::ConstantClip(0.5f, 1000);
    AudioMixer::VoiceSettings mute;
    mute.volume = 0.0f;
    mixer.Play(clip.get(), mute);
    auto stopped = mixer.Play(clip.get(), {});
    mixer.Stop(stopped);
    auto out = RenderAll(mixer, 500);
    EXPECT_EQ(AudioTest::FirstSoundingFrame(out), -1);
    EXPECT_FALSE(mixer.IsPlaying(stopped));
}

TEST(AudioMixer, RejectsEmptyClipsAndClampsOddSettings) {
    AudioMixer mixer(48000);
    auto empty = Engine::AudioClip::FromSamples("empty", {}, 1, 48000);
    // 0 is the id that stands for no voice.
    EXPECT_EQ(mixer.Play(empty.get(), {}), 0u);
    EXPECT_EQ(mixer.Play(nullptr, {}), 0u);
    EXPECT_FALSE(mixer.IsPlaying(0));
    EXPECT_EQ(AudioMixer::ClampPitch(-1.0f), 0.0f);
    EXPECT_EQ(AudioMixer::ClampPitch(100.0f), 8.0f);
    // NaN fails comparisons with both bounds, so it needs its own answer, normal speed.
    EXPECT_EQ(AudioMixer::ClampPitch(std::nanf("")), 1.0f);
}
