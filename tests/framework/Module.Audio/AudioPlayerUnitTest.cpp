/*
 * Runs the audio system in a headless world and checks what its sources do frame by frame. Audio
 * references pass play, stop and fade requests to the singleton, which picks the player of their
 * channel. That player owns a pool of sources: Play, Stop and SwitchFade work on the first one,
 * while one-shots take a free one. Load builds all of this and has to be called before anything
 * else in a test. Expected positions and volumes are derived from counted frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Module.Audio/AudioSingleton.h"
#include "framework/Runtime/Module.Audio/Component/AudioPlayerUnit.h"
#include "framework/Runtime/Module.Audio/Component/AudioSourceUnit.h"
#include "framework/Runtime/Module.Audio/Data/AudioRefRandomSO.h"
#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "framework/Runtime/Module.Audio/Helper/SimpleAudioPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Assets.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/shared/Variable.h"
#include "support/HeadlessWorld.h"

using namespace Brasko::Module::Audio;
using namespace Brasko::Module::Audio::Data;
using Component::AudioPlayerUnit;

namespace {

// The length of one frame in seconds. A power of two is exact in binary, so sums of frames carry
// no rounding error, and the 0.25 s fade is exactly 16 frames.
constexpr float Step = 1.0f / 64.0f;
// Every fade and control tween of these players takes 16 frames.
constexpr int FadeFrames = 16;

// Registers a mono clip of constant samples, 8000 for each second. The clip is moved into the
// assets, and the caller gets a plain pointer for comparing with what a source holds.
const Engine::AudioClip* AddClip(const std::string& path, float seconds) {
    auto clip = Engine::AudioClip::FromSamples(
        path, std::vector<float>(static_cast<std::size_t>(8000 * seconds), 0.25f), 1, 8000);
    return static_cast<const Engine::AudioClip*>(Engine::Assets::Add(path, std::move(clip)));
}

// A scene with the audio singleton and two configured players: effects with `sfxSources` sources and music
// with `bgmSources`, both on the master variable, fading linearly over 0.25 s.
class AudioTest : public ::testing::Test {
protected:
    // Each call starts a fresh world, so that a table of cases runs each case alone.
    void Load(int sfxSources = 4, int bgmSources = 1) {
        // The old world is destroyed first. Assigning the new one directly would construct it
        // while the old one still existed.
        world.reset();
        world = std::make_unique<Engine::Testing::HeadlessWorld>();
        // The assets have to be registered before the scene loads, because the scene text refers
        // to them by path.
        Engine::Assets::AddFromJson(
            "Test/Audio/Fade",
            R"({"$type": "EasePairTweenConfig", "duration": 0.25, "easeA": 1, "easeB": 1})");
        master = static_cast<Shared::FloatVariable*>(Engine::Assets::AddFromJson(
            "Test/Audio/Master", R"({"$type": "FloatVariable", "initialValue": 1})"));
        clipA = AddClip("Test/Audio/A", 1.0f);
        clipB = AddClip("Test/Audio/B", 1.0f);
        music.SetChannel(AudioChannel::Bgm);
        music.SetClip(clipA);
        music.SetLoop(true);
        otherMusic.SetChannel(AudioChannel::Bgm);
        otherMusic.SetClip(clipB);
        otherMusic.SetLoop(true);
        // The effect references set no channel, and by default they play on the effects player.
        // They do not loop, so they end with their clip.
        sfxA.SetClip(clipA);
        sfxB.SetClip(clipB);
        // The text stops at the source count. The number and the closing brackets are added for
        // each player below.
        const std::string player =
            R"({"$type": "AudioPlayerUnit", "fadeTweenConfig": {"asset": "Test/Audio/Fade"},
            "masterVolume": {"asset": "Test/Audio/Master"}, "maximumSourceCount": )";
        // The keys of the players map are channel numbers, 0 for effects and 3 for music, and each
        // ref is the path of the object that carries the player.
        const std::string scene = R"({"$type": "Scene", "objects": [{"name": "Audio", "components": [
            {"$type": "AudioSingleton", "fadeTweenConfig": {"asset": "Test/Audio/Fade"}, "players": {
              "0": {"ref": "Audio/Sfx", "component": "AudioPlayerUnit"},
              "3": {"ref": "Audio/Bgm", "component": "AudioPlayerUnit"}}}],
            "children": [
              {"name": "Sfx", "components": [)" +
                                  player + std::to_string(sfxSources) + R"(}]},
              {"name": "Bgm", "components": [)" +
                                  player + std::to_string(bgmSources) + R"(}]}]}]})";
        ASSERT_NE(world->LoadSceneJson(scene), nullptr);
        ASSERT_TRUE(AudioSingleton::TryGetInstance(singleton));
        sfx = singleton->GetPlayer(AudioChannel::Sfx_Effect);
        bgm = singleton->GetPlayer(AudioChannel::Bgm);
        world->StepFrames(1);
    }

    // A source waiting for a delayed start counts as playing too.
    int PlayingCount(const AudioPlayerUnit* player) const {
        int n = 0;
        for (auto& unit : player->Units())
            n += unit->Source()->IsPlaying();
        return n;
    }
    // The first source of the pool, on which Play, Stop and SwitchFade act.
    Engine::AudioSource* DefaultSource(const AudioPlayerUnit* player) const {
        return player->DefaultUnit()->Source();
    }

    // The singleton and player pointers below refer to objects in this world. Load replaces them
    // together with it, so a copy taken before a second Load must not be used afterwards.
    std::unique_ptr<Engine::Testing::HeadlessWorld> world;
    Shared::FloatVariable* master = nullptr;
    const Engine::AudioClip* clipA = nullptr;
    const Engine::AudioClip* clipB = nullptr;
    AudioRefSO music, otherMusic, sfxA, sfxB;
    AudioSingleton* singleton = nullptr;
    AudioPlayerUnit* sfx = nullptr;
    AudioPlayerUnit* bgm = nullptr;
};

} // namespace

TEST_F(AudioTest, PlayersWakeWithTheirPoolOfSourcesUnderTheirObject) {
    Load(4, 1);
    ASSERT_EQ(sfx->Units().size(), 4u);
    ASSERT_EQ(bgm->Units().size(), 1u);
    // The objects are named by their index in the pool and sit directly under the player's object.
    for (int i = 0; i < 4; ++i) {
        const auto* unit = sfx->Units()[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ(unit->GetGameObject()->Name(), "AudioSourceUnit(" + std::to_string(i) + ")");
        EXPECT_EQ(unit->GetTransform()->Parent(), sfx->GetTransform());
        const Engine::AudioSource* source = unit->Source();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->Priority(), 128);
        EXPECT_EQ(source->rolloffMode, Engine::AudioRolloffMode::Linear);
        EXPECT_EQ(source->dopplerLevel, 0.0f);
        EXPECT_EQ(source->maxDistance, 1.0f);
    }
    EXPECT_EQ(sfx->DefaultUnit(), sfx->Units()[0].Get());
}

TEST_F(AudioTest, PlaybackPositionAndDelayedStartFollowTheFramesExactly) {
    Load();
    sfxA.PlayOneShot(0.25f);
    Engine::AudioSource* source = DefaultSource(sfx);
    EXPECT_TRUE(source->IsPlaying()); // a delayed start counts as playing
    world->StepFrames(FadeFrames);
    // The delay of 0.25 s takes exactly 16 frames, so the clip is only now at its beginning. Three
    // more frames bring it to 3/64 s.
    EXPECT_EQ(source->Time(), 0.0f);
    world->StepFrames(3);
    EXPECT_FLOAT_EQ(source->Time(), 3 * Step);
    // The clip is 1 s long: it ends, and the source is free again.
    world->StepSeconds(1.0);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, OneShotDuplicateWindowAndFreeSources) {
    struct Case {
        const char* name;
        int sources;
        int framesLater; // after the first one-shot of the same clip
        int expectedPlaying;
    };
    // The cases enclose the length of the duplicate window: 3 frames fall inside it and 10 frames
    // outside. In the last case the clip of 1 s is still running after 10 frames and holds the
    // only source.
    const Case cases[] = {
        {"within the window (0.047 s) the duplicate is dropped", 2, 3, 1},
        {"after the window (0.156 s) it plays on another source", 2, 10, 2},
        {"after the window but without a free source it is dropped", 1, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.sources);
        sfxA.PlayOneShot();
        world->StepFrames(c.framesLater);
        sfxA.PlayOneShot();
        world->StepFrames(1);
        EXPECT_EQ(PlayingCount(sfx), c.expectedPlaying);
    }
}

TEST_F(AudioTest, OneShotsOfOneFrameNeverShareASource) {
    struct Case {
        const char* name;
        int sources;
        bool startAndStopMusicFirst; // the default source started and stopped again in this frame
        int expectedPlaying;
    };
    const Case cases[] = {
        {"one source: the second one-shot of the frame is dropped", 1, false, 1},
        {"two sources: both play", 2, false, 2},
        {"one source started this frame is not free even after a stop", 1, true, 0},
        {"the next source takes it", 2, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.sources);
        AudioRefSO loopOnSfx;
        loopOnSfx.SetClip(clipA);
        if (c.startAndStopMusicFirst) {
            // Playing and stopping within one frame leaves the source silent but still taken for
            // that frame. With one source the one-shot is therefore dropped and the count is 0,
            // and with two it goes to the second and the count is 1.
            sfx->Play(&loopOnSfx, false);
            sfx->Stop(false);
            sfxB.PlayOneShot();
        } else {
            sfxA.PlayOneShot();
            // A different clip from the line above, so the duplicate window cannot be what drops
            // it.
            sfxB.PlayOneShot();
        }
        // No frame has been stepped since the calls, so they all belong to the same one.
        EXPECT_EQ(PlayingCount(sfx), c.expectedPlaying);
    }
}

TEST_F(AudioTest, WithOneSourceAOneShotPlaysOnlyWhileTheMusicIsStopped) {
    Load(4, 1);
    AudioRefSO jingle;
    jingle.SetChannel(AudioChannel::Bgm);
    jingle.SetClip(clipB);
    music.Play();
    world->StepFrames(1);
    jingle.PlayOneShot();
    // The music holds the only source, so the jingle was dropped and did not interrupt it.
    EXPECT_EQ(DefaultSource(bgm)->Clip(), clipA);
    AudioSingleton::StopChannel(AudioChannel::Bgm, false);
    world->StepFrames(1);
    jingle.PlayOneShot();
    EXPECT_EQ(DefaultSource(bgm)->Clip(), clipB);
    // The loop flag set by the music must not carry over to the one-shot.
    EXPECT_FALSE(DefaultSource(bgm)->Loop());
    // A later Play replaces the one-shot on the default source.
    music.Play();
    EXPECT_EQ(DefaultSource(bgm)->Clip(), clipA);
    EXPECT_TRUE(DefaultSource(bgm)->Loop());
}

TEST_F(AudioTest, StopByAnyReferenceOfTheChannelStopsTheDefaultSourceOnly) {
    Load();
    music.Play();
    // This reference never played. Stop goes by channel, so it ends the music started by the other
    // one.
    otherMusic.Stop();
    EXPECT_FALSE(DefaultSource(bgm)->IsPlaying());
    EXPECT_EQ(bgm->DefaultUnit()->CurrRef(), nullptr);

    // On the effects channel, one-shots on the other sources play out.
    sfx->Play(&sfxA, false);
    world->StepFrames(1);
    // The default source is busy, so this one-shot goes to another source, which the Stop below
    // leaves alone.
    sfxB.PlayOneShot();
    sfxA.Stop();
    EXPECT_FALSE(DefaultSource(sfx)->IsPlaying());
    EXPECT_EQ(PlayingCount(sfx), 1);
}

TEST_F(AudioTest, SwitchFade) {
    struct Case {
        const char* name;
        bool playFirst;
        bool sameClip;
        bool skipOnSame;
        float fadeAtMiddle; // after 8 frames
        float fadeAtEnd;    // after 2 x 16 frames
        int framesPlayed;   // by the clip on the default source at the end
    };
    // Each case runs 1 + 8 + 32 = 41 frames after the switch. Music started 4 frames earlier and
    // left alone has then played 45. A restart after the first frame and a 16-frame fade-out
    // leaves 41 - 1 - 16 = 24, and a start in the first frame leaves 40.
    const Case cases[] = {
        // Running on from its start 45 frames before the end.
        {"same clip, skip on same: unchanged", true, true, true, 1.0f, 1.0f, 45},
        // Restarted when the 16-frame fade-out ended, 24 frames before the end.
        {"same clip without skip: out and back in", true, true, false, 0.5f, 1.0f, 24},
        {"another clip: out and the new one in", true, false, true, 0.5f, 1.0f, 24},
        // Started in the switch's first frame.
        {"from silence: jumps to 0 and fades in", false, false, true, 0.5f, 1.0f, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load();
        Engine::AudioSource* source = DefaultSource(bgm);
        if (c.playFirst) {
            music.Play();
            world->StepFrames(4);
        }
        const AudioRefSO& next = c.sameClip ? music : otherMusic;
        next.SwitchFade(c.skipOnSame);
        world->StepFrames(1); // the switch starts in this frame's tween phase
        if (!c.playFirst) {
            EXPECT_EQ(bgm->FadeVolume(), 0.0f);
            EXPECT_EQ(source->Clip(), next.Clip());
        }
        world->StepFrames(8);
        // Eight of 16 frames are half a fade, so falling and rising fades both pass 0.5 here.
        EXPECT_NEAR(bgm->FadeVolume(), c.fadeAtMiddle, 1e-4f);
        // Long enough for a complete fade-out followed by a complete fade-in.
        world->StepFrames(2 * FadeFrames);
        EXPECT_NEAR(bgm->FadeVolume(), c.fadeAtEnd, 1e-4f);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_EQ(source->Clip(), next.Clip());
        // The clip lasts 64 frames, so even 45 frames do not reach the loop point and the position
        // needs no wrapping.
        EXPECT_FLOAT_EQ(source->Time(), c.framesPlayed * Step);
    }
}

TEST_F(AudioTest, PlayWithFadeAfterAnImmediateStopStartsAtFullVolume) {
    Load();
    music.Play();
    world->StepFrames(2);
    music.Stop(false);
    // The immediate stop left the fade volume at 1, so the requested fade has nothing to raise and
    // the clip is at full volume from the start.
    music.Play(true);
    world->StepFrames(1);
    EXPECT_TRUE(DefaultSource(bgm)->IsPlaying());
    EXPECT_EQ(bgm->FadeVolume(), 1.0f);
    EXPECT_EQ(DefaultSource(bgm)->Volume(), 1.0f);

    // After a stop with fade, the fade volume stays at 0 and a faded Play rises from there.
    music.Stop(true);
    // One frame more than the fade, because the tween first has to start.
    world->StepFrames(FadeFrames + 1);
    EXPECT_FALSE(DefaultSource(bgm)->IsPlaying());
    EXPECT_EQ(bgm->FadeVolume(), 0.0f);
    music.Play(true);
    // One frame starts the tween and 8 of its 16 frames follow, which gives 0.5.
    world->StepFrames(1 + FadeFrames / 2);
    EXPECT_NEAR(bgm->FadeVolume(), 0.5f, 1e-4f);
}

TEST_F(AudioTest, VolumeFactorsAreClamped) {
    Load();
    struct Case {
        float set, stored;
    };
    // Values below 0 are stored as 0 and values above 1 as 1, for the fade and the control factor
    // alike.
    for (Case c : {Case{-0.5f, 0.0f}, Case{2.0f, 1.0f}, Case{0.25f, 0.25f}}) {
        SCOPED_TRACE(c.set);
        bgm->SetFadeVolume(c.set);
        EXPECT_EQ(bgm->FadeVolume(), c.stored);
        bgm->SetControlVolumeImmediate(c.set);
        EXPECT_EQ(bgm->ControlVolume(), c.stored);
    }
}

TEST_F(AudioTest, TheMasterVariableMovesTheSourcesOnlyBeyondTheThreshold) {
    Load();
    master->SetValue(0.5f);
    music.SetVolume(0.5f);
    music.Play();
    EXPECT_FLOAT_EQ(DefaultSource(bgm)->Volume(), 0.25f); // reference volume x total
    sfxA.PlayOneShot();
    // A change of 0.005 is below the threshold, so the total and the sources keep their old
    // values. The step to 0.52 below is large enough to be passed on.
    master->SetValue(0.505f);
    EXPECT_FLOAT_EQ(bgm->TotalVolume(), 0.5f);
    EXPECT_FLOAT_EQ(DefaultSource(bgm)->Volume(), 0.25f);
    master->SetValue(0.52f);
    // The reference volume of 0.5 times the new total of 0.52.
    EXPECT_FLOAT_EQ(DefaultSource(bgm)->Volume(), 0.26f);
    // Idle sources have to follow as well as the one that is playing.
    for (auto& unit : sfx->Units())
        EXPECT_FLOAT_EQ(unit->Source()->Volume(), 0.52f) << unit->GetGameObject()->Name();
    // The product of the three factors.
    bgm->SetControlVolumeImmediate(0.5f);
    // Master 0.52 x fade 1 x control 0.5.
    EXPECT_FLOAT_EQ(bgm->TotalVolume(), 0.26f);
}

TEST_F(AudioTest, AClipStartedDuringAnotherFadeOutKeepsPlaying) {
    struct Case {
        const char* name;
        bool fadeIn;
    };
    for (Case c : {Case{"immediate play", false}, Case{"play with fade", true}}) {
        SCOPED_TRACE(c.name);
        Load();
        music.Play();
        world->StepFrames(1);
        music.Stop(true);
        // Half of the fade-out is left, and at its end the channel is due to be stopped.
        world->StepFrames(FadeFrames / 2);
        // The new Play has to cancel that pending stop, or clip B would fall silent 8 frames
        // later.
        otherMusic.Play(c.fadeIn);
        // Outlasts both the rest of the old fade-out and a complete new fade-in, so a late stop
        // would be noticed.
        world->StepFrames(2 * FadeFrames);
        EXPECT_TRUE(DefaultSource(bgm)->IsPlaying());
        EXPECT_EQ(DefaultSource(bgm)->Clip(), clipB);
        EXPECT_EQ(bgm->FadeVolume(), 1.0f);
    }
}

TEST_F(AudioTest, OverlappingDucksEndAtTheLastRequestedValue) {
    Load();
    ::Tween::Tween first = AudioSingleton::SetControlVolume(AudioChannel::Bgm, 0.2f);
    world->StepFrames(FadeFrames / 2 + 1); // halfway: 0.6
    EXPECT_NEAR(bgm->ControlVolume(), 0.6f, 1e-4f);
    ::Tween::Tween second = AudioSingleton::SetControlVolume(AudioChannel::Bgm, 0.9f);
    // A new request ends the running one, so two tweens never write the control volume together.
    EXPECT_FALSE(first.IsActive());
    float previous = bgm->ControlVolume();
    // The newer duck rises from 0.6 to 0.9. If the old one were still pulling towards 0.2, the
    // volume would drop in some frame. The two extra frames leave room for the start of the tween.
    for (int i = 0; i < FadeFrames + 2; ++i) {
        world->StepFrames(1);
        EXPECT_GE(bgm->ControlVolume(), previous) << "frame " << i; // only the newer duck moves it
        previous = bgm->ControlVolume();
    }
    EXPECT_EQ(bgm->ControlVolume(), 0.9f);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(AudioTest, AChannelWithoutAPlayerGetsOneAtRunTime) {
    Load();
    AudioRefSO wind;
    wind.SetChannel(AudioChannel::Ambient);
    wind.SetClip(clipA);
    // The scene configures only the effects and music channels, so this one starts without a
    // player.
    EXPECT_FALSE(singleton->players.ContainsKey(AudioChannel::Ambient));
    wind.Play();
    AudioPlayerUnit* ambient = singleton->GetPlayer(AudioChannel::Ambient);
    ASSERT_NE(ambient, nullptr);
    EXPECT_TRUE(singleton->players.ContainsKey(AudioChannel::Ambient));
    EXPECT_EQ(ambient->GetGameObject()->Name(), "(AudioPlayerUnit) Ambient");
    EXPECT_EQ(ambient->GetTransform()->Parent(), singleton->GetTransform());
    // No scene entry configures this player, so it takes its fade settings from the singleton. It
    // is also entered in the players map and parented to the singleton's object.
    EXPECT_EQ(ambient->fadeTweenConfig, singleton->fadeTweenConfig);
    EXPECT_TRUE(DefaultSource(ambient)->IsPlaying());
}

TEST_F(AudioTest, ReferencesThatCannotPlayAndAMissingSingletonDoNothing) {
    Load();
    // A reference with a channel but no clip. Requests made with it must leave the player
    // untouched, whether they go through the reference or the singleton.
    AudioRefSO silent;
    silent.SetChannel(AudioChannel::Bgm);
    silent.Play();
    silent.SwitchFade();
    AudioSingleton::Play(&silent, false);
    AudioSingleton::PlayOneShot(&silent);
    EXPECT_EQ(PlayingCount(bgm), 0);
    // A random reference with no clips to choose from must do nothing either.
    AudioRefRandomSO empty;
    empty.Play();
    empty.PlayOneShot();
    EXPECT_EQ(PlayingCount(sfx), 0);

    // The players are children of this object and go with it, so sfx and bgm must not be used from
    // here on.
    Engine::DestroyImmediate(singleton->GetGameObject());
    // Without a singleton the call hands back an inactive tween, so callers need no check of their
    // own.
    EXPECT_FALSE(AudioSingleton::SetControlVolume(AudioChannel::Bgm, 0.3f).IsActive());
    EXPECT_NO_THROW({
        music.Play();
        music.Stop(true);
        sfxA.PlayOneShot();
        AudioSingleton::StopChannel(AudioChannel::Bgm, true);
    });
}

TEST_F(AudioTest, SimpleAudioPlayerActsWhenEnabled) {
    Load();
    // Channel 3 is the music channel, as in the players map of the scene.
    auto* ref = static_cast<AudioRefSO*>(Engine::Assets::AddFromJson(
        "Test/Audio/Theme",
        R"({"$type": "AudioRefSO", "_Channel": 3, "_Clip": {"asset": "Test/Audio/A"}, "_Loop": true})"));
    ASSERT_NE(ref, nullptr);
    auto* go = Engine::GameObject::Create("Player");
    // The object is inactive while the component is added and configured, so enabling happens only
    // once the reference and the mode are set. Activating it then starts the music.
    go->SetActive(false);
    auto* player = go->AddComponent<Helper::SimpleAudioPlayer>();
    player->audioRef = ref;
    player->onEnableMode = Helper::SimpleAudioPlayer::Mode::Play;
    go->SetActive(true);
    EXPECT_TRUE(DefaultSource(bgm)->IsPlaying());
    EXPECT_TRUE(DefaultSource(bgm)->Loop());
    player->StopFadeOut();
    // The fade-out takes 16 frames plus one for the start of the tween, and the source stops at
    // its end.
    world->StepFrames(FadeFrames + 1);
    EXPECT_FALSE(DefaultSource(bgm)->IsPlaying());
}
