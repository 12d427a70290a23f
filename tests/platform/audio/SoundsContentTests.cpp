#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "AudioTestSupport.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/audio/WavFile.h"
#include "platform/data/Assets.h"
#include "platform/engine/GameObject.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

double Peak(std::span<const float> samples) {
    double peak = 0.0;
    for (float s : samples)
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
    return peak;
}

} // namespace

TEST(SoundsContent, EveryShippedSoundLoadsAudiblyWithoutClipping) {
    Testing::HeadlessWorld world;
    struct Case {
        const char* path;
        float minLength, maxLength;
    };
    std::vector<Case> cases{{"Sounds/Step", 0.03f, 0.2f},         {"Sounds/Push", 0.1f, 0.5f},
                            {"Sounds/FailBump", 0.05f, 0.4f},     {"Sounds/Fall", 0.3f, 1.2f},
                            {"Sounds/Explosion", 0.5f, 2.0f},     {"Sounds/ClearJingle", 0.8f, 2.5f},
                            {"Sounds/ButtonClick", 0.02f, 0.15f}, {"Sounds/MusicPuzzle", 8.0f, 8.0f},
                            {"Sounds/MusicHouse", 9.6f, 9.6f},    {"Sounds/Whoosh", 0.2f, 0.5f},
                            {"Sounds/Activate", 0.1f, 0.4f},      {"Sounds/Deactivate", 0.1f, 0.4f},
                            {"Sounds/Unlock", 0.2f, 0.6f}};
    int found = 0;
    for (auto& entry : std::filesystem::directory_iterator(Assets::ContentRoot() / "Sounds"))
        found += entry.path().extension() == ".json";
    EXPECT_EQ(found, static_cast<int>(cases.size())) << "a sound in content/Sounds has no row here";
    for (auto& c : cases) {
        auto* clip = Assets::Load<AudioClip>(c.path);
        EXPECT_GE(clip->Length(), c.minLength) << c.path;
        EXPECT_LE(clip->Length(), c.maxLength) << c.path;
        double peak = Peak(clip->Data());
        EXPECT_GT(peak, 0.1) << c.path;
        EXPECT_LT(peak, 0.9) << c.path; // headroom, so that sounds can overlap
    }
}

TEST(SoundsContent, LoopingTracksJoinWithoutAClick) {
    Testing::HeadlessWorld world;
    for (const char* path : {"Sounds/MusicPuzzle", "Sounds/MusicHouse"}) {
        auto data = Assets::Load<AudioClip>(path)->Data();
        // The jump from the last sample back to the first is no larger than the track's usual steps.
        double largestStep = 0.0;
        for (std::size_t i = 1; i < data.size(); ++i)
            largestStep = std::max(largestStep, static_cast<double>(std::fabs(data[i] - data[i - 1])));
        EXPECT_LE(std::fabs(data.front() - data.back()), largestStep) << path;
    }
}

// Renders a few seconds of music and a delayed one-shot through the mixer into a WAV file next to the
// build, for listening and for measuring the level with sox.
TEST(SoundsContent, RecordingOfTwoSourcesHasTheExpectedLevel) {
    Testing::HeadlessWorld world;
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->SetClip(Assets::Load<AudioClip>("Sounds/MusicPuzzle"));
    music->SetLoop(true);
    music->SetVolume(0.6f);
    auto* sfx = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    sfx->SetClip(Assets::Load<AudioClip>("Sounds/Explosion"));
    SilentAudioOutput* out = AudioSystem::Silent();
    out->SetCapture(true);
    music->Play();
    sfx->PlayDelayed(1.0f);
    world.StepSeconds(4.0);
    std::vector<float> recording = out->Captured();
    ASSERT_EQ(recording.size(), 2u * 4 * 48000);

    double rms = AudioTest::Rms(recording);
    EXPECT_GT(rms, 0.02);
    EXPECT_LT(rms, 0.5);
    EXPECT_LT(Peak(recording), 0.99); // the mix has headroom: nothing reaches the clamp
    // The explosion starts at exactly one second: the second just before it is quieter than the one after.
    std::vector<float> before(recording.begin() + 2 * 24000, recording.begin() + 2 * 48000);
    std::vector<float> after(recording.begin() + 2 * 48000, recording.begin() + 2 * 72000);
    EXPECT_GT(AudioTest::Rms(after), AudioTest::Rms(before) * 1.5);

    std::string error;
    auto file = std::filesystem::path(TOVRIN_BINARY_DIR) / "audio-recording.wav";
    ASSERT_TRUE(WavFile::Write(file, {2, 48000, recording}, error)) << error;
    WavData back;
    ASSERT_TRUE(WavFile::Read(file, back, error)) << error;
    EXPECT_EQ(back.samples.size(), recording.size());
}
