/*
 * Loads audio reference assets the way content does: clips are registered under a path, JSON
 * naming a type goes through Assets::AddFromJson, and the result is cast down and read back
 * through its accessors. The clips must be added first, since the JSON refers to them by path.
 * Tests that use assets build a HeadlessWorld before adding any. No audio singleton is created, so
 * the play calls are only expected not to throw.
 */
#include <gtest/gtest.h>

#include <set>

#include "framework/Runtime/Module.Audio/Data/AudioChannel.h"
#include "framework/Runtime/Module.Audio/Data/AudioRefRandomSO.h"
#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "platform/audio/AudioClip.h"
#include "platform/data/Assets.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Random.h"
#include "support/HeadlessWorld.h"

using namespace Brasko::Module::Audio::Data;

namespace {

// Ownership moves into Assets; the returned pointer serves to compare identity. The cast is
// unchecked and holds because an AudioClip was just put in.
const Engine::AudioClip* AddClip(const std::string& path) {
    auto clip = Engine::AudioClip::FromSamples(path, std::vector<float>(64, 0.0f), 1, 8000);
    return static_cast<const Engine::AudioClip*>(Engine::Assets::Add(path, std::move(clip)));
}

} // namespace

TEST(AudioChannel, NamesAreTheMemberNamesAndNumbersOtherwise) {
    EXPECT_EQ(AudioChannelName(AudioChannel::Sfx_Effect), "Sfx_Effect");
    EXPECT_EQ(AudioChannelName(AudioChannel::Sfx_UI), "Sfx_UI");
    EXPECT_EQ(AudioChannelName(AudioChannel::Bgm), "Bgm");
    EXPECT_EQ(AudioChannelName(AudioChannel::Ambient), "Ambient");
    EXPECT_EQ(AudioChannelName(static_cast<AudioChannel>(9)), "9");
}

TEST(AudioRefSO, LoadsItsFieldsAndValidatesOnlyWithAClip) {
    Engine::Testing::HeadlessWorld world;
    const Engine::AudioClip* clip = AddClip("Test/AudioRefSO/Meow");
    auto* full = Engine::Assets::AddFromJson("Test/AudioRefSO/Full", R"({"$type": "AudioRefSO",
        "_Channel": 3, "_Clip": {"asset": "Test/AudioRefSO/Meow"}, "_Volume": 0.5, "_Loop": true,
        "showLog": true})");
    auto* ref = dynamic_cast<AudioRefSO*>(full);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->Channel(), AudioChannel::Bgm);
    // Pointer equality: the path resolves to the registered clip itself, not to a copy.
    EXPECT_EQ(ref->Clip(), clip);
    EXPECT_EQ(ref->Volume(), 0.5f);
    EXPECT_TRUE(ref->Loop());
    EXPECT_TRUE(ref->ShowLog());
    EXPECT_TRUE(ref->Validate());

    auto* bare = dynamic_cast<AudioRefSO*>(
        Engine::Assets::AddFromJson("Test/AudioRefSO/Bare", R"({"$type": "AudioRefSO"})"));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Channel(), AudioChannel::Sfx_Effect);
    EXPECT_EQ(bare->Volume(), 1.0f);
    EXPECT_FALSE(bare->Loop());
    // Every other field has a usable default, so the absent clip alone makes it invalid.
    EXPECT_FALSE(bare->Validate());
    // Without an audio singleton, playing any reference is accepted and does nothing.
    EXPECT_NO_THROW({
        ref->Play(true);
        ref->PlayOneShot();
        ref->PlayOneShot(0.25f);
        ref->Stop();
        ref->SwitchFade();
        bare->Play();
    });
}

TEST(AudioRefSO, AMisspelledFieldIsAContentError) {
    Engine::Testing::HeadlessWorld world;
    // The key lacks its last letter. Were unknown keys dropped, the volume would silently stay at
    // its default of 1.
    EXPECT_THROW(
        Engine::Assets::AddFromJson("Test/AudioRefSO/Typo", R"({"$type": "AudioRefSO", "_Volum": 1})"),
        Engine::ContentError);
}

TEST(AudioRefRandomSO, EachReadDrawsAClipAndAnEmptyListNeverValidates) {
    Engine::Testing::HeadlessWorld world;
    const Engine::AudioClip* a = AddClip("Test/AudioRefRandomSO/A");
    const Engine::AudioClip* b = AddClip("Test/AudioRefRandomSO/B");
    auto* ref = dynamic_cast<AudioRefRandomSO*>(
        Engine::Assets::AddFromJson("Test/AudioRefRandomSO/Pair",
                                    R"({"$type": "AudioRefRandomSO", "channel": 1,
            "clips": [{"asset": "Test/AudioRefRandomSO/A"}, {"asset": "Test/AudioRefRandomSO/B"}]})"));
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->Channel(), AudioChannel::Sfx_Voice);
    // No volume is given in the JSON: this type then reads 0, where AudioRefSO reads 1.
    EXPECT_EQ(ref->Volume(), 0.0f);
    std::set<const Engine::AudioClip*> drawn;
    // If both clips are equally likely, 100 draws miss one of them with a chance of 2 × 0.5^100,
    // so the check is stable without a fixed seed.
    for (int i = 0; i < 100; ++i)
        drawn.insert(ref->Clip());
    EXPECT_EQ(drawn, (std::set<const Engine::AudioClip*>{a, b}));
    EXPECT_TRUE(ref->Validate());

    AudioRefRandomSO empty;
    // An empty list yields null instead of drawing from an empty range.
    EXPECT_EQ(empty.Clip(), nullptr);
    EXPECT_FALSE(empty.Validate());
    EXPECT_NO_THROW(empty.Play());
}
