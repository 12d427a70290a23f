#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/Runtime/Module.Audio/AudioSingleton.h"
#include "framework/Runtime/Module.Audio/Component/AudioPlayerUnit.h"
#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "framework/Runtime/Module.Prefs/PlayerPrefsSingleton.h"
#include "framework/Runtime/Module.Transition/Effect/TransitionEffect_Fade.h"
#include "framework/Runtime/Module.Transition/TransitionSingleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SilentAudioOutput.h"
#include "platform/audio/WavFile.h"
#include "platform/data/Assets.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/shared/Variable.h"
#include "platform/ui/CanvasGroup.h"
#include "support/HeadlessWorld.h"

using namespace Brasko::Module;
using Audio::Data::AudioChannel;
using Transition::TransitionSingleton;

namespace {

constexpr int Rate = 48000;

double RmsDb(const std::vector<float>& stereo, double fromSeconds, double seconds) {
    const auto from = static_cast<std::size_t>(fromSeconds * Rate) * 2;
    const auto count = static_cast<std::size_t>(seconds * Rate) * 2;
    double sum = 0.0;
    for (std::size_t i = from; i < from + count && i < stereo.size(); ++i)
        sum += static_cast<double>(stereo[i]) * stereo[i];
    return 10.0 * std::log10(sum / static_cast<double>(count));
}

} // namespace

TEST(TransitionContent, TheChannelPlayersServeEverySoundReference) {
    Engine::Testing::HeadlessWorld world;
    ASSERT_NE(world.LoadSceneJson(R"({"$type": "Scene", "objects": [{"prefab": "Prefabs/AudioSingleton"}]})"),
              nullptr);
    Audio::AudioSingleton* audio = nullptr;
    ASSERT_TRUE(Audio::AudioSingleton::TryGetInstance(audio));
    EXPECT_TRUE(audio->dontDestroyOnLoad);

    std::set<std::string> referenced;
    const auto root = Engine::Assets::ContentRoot();
    for (auto& entry : std::filesystem::directory_iterator(root / "Audio")) {
        const std::string path = "Audio/" + entry.path().stem().string();
        auto* ref = dynamic_cast<const Audio::Data::AudioRefSO*>(Engine::Assets::TryLoad(path));
        if (!ref)
            continue; // the fade preset and the volume variables
        SCOPED_TRACE(path);
        EXPECT_TRUE(ref->Validate());
        referenced.insert(ref->Clip()->Path());
        const auto* player = audio->players.Find(ref->Channel());
        ASSERT_TRUE(player && player->Get()) << "no configured player for the channel";
        EXPECT_NE((*player)->masterVolume, nullptr);
        const bool effects = ref->Channel() == AudioChannel::Sfx_Effect ||
                             ref->Channel() == AudioChannel::Sfx_Voice ||
                             ref->Channel() == AudioChannel::Sfx_UI;
        EXPECT_GE((*player)->Units().size(), effects ? 4u : 1u);
        EXPECT_EQ(ref->Loop(), ref->Channel() == AudioChannel::Bgm);
    }
    for (auto& entry : std::filesystem::directory_iterator(root / "Sounds"))
        EXPECT_TRUE(referenced.count("Sounds/" + entry.path().stem().string()))
            << entry.path() << " has no reference";
    // Every channel has its configured player, each on a master variable.
    for (int c = 0; c <= 4; ++c)
        EXPECT_TRUE(audio->players.ContainsKey(static_cast<AudioChannel>(c))) << c;
}

TEST(TransitionContent, TheFirstScenePersistsBothMasterVolumes) {
    std::ifstream file(Engine::Assets::ContentRoot() / "Scenes/Logo.json");
    // Compact, so the references read the same however the scene file is laid out.
    const std::string text = nlohmann::json::parse(file).dump();
    EXPECT_NE(text.find(R"({"asset":"Audio/BgmVolume"})"), std::string::npos);
    EXPECT_NE(text.find(R"({"asset":"Audio/SfxVolume"})"), std::string::npos);
    EXPECT_NE(text.find(R"({"prefab":"Prefabs/AudioSingleton"})"), std::string::npos);
    EXPECT_NE(text.find(R"({"prefab":"Prefabs/TransitionSingleton"})"), std::string::npos);
}

// The preview scene covers itself and loads the arriving scene behind the cover: the load happens once,
// after a frame drawn fully covered, and the new scene's first frame starts the uncover.
TEST(TransitionContent, ThePreviewCoversLoadsOnceAndUncoversOnTheNewScenesFirstFrame) {
    Engine::Testing::HeadlessWorld world;
    ASSERT_TRUE(world.LoadSceneNow("TransitionDemo_Fade"));
    TransitionSingleton* transition = nullptr;
    ASSERT_TRUE(TransitionSingleton::TryGetInstance(transition));
    auto* fade = dynamic_cast<Transition::Effect::TransitionEffect_Fade*>(transition->targetEffects[1].Get());
    ASSERT_NE(fade, nullptr);

    int loads = 0;
    float alphaAtLoad = -1.0f;
    Engine::ThreadPriority priorityBeforeLoad = Engine::ThreadPriority::Normal;
    auto loaded = Engine::SceneManager::SceneLoaded().Add([&](Engine::Scene* scene, Engine::LoadSceneMode) {
        if (scene->Name() == "TransitionDemo_Arrive") {
            ++loads;
            alphaAtLoad = fade->target->Alpha();
            priorityBeforeLoad = Engine::Application::BackgroundLoadingPriority();
        }
    });
    ASSERT_TRUE(world.StepUntil([&] { return loads > 0; }, 200));
    // Loads run at the start of a frame: what the last frame drew was the full cover.
    EXPECT_EQ(alphaAtLoad, 1.0f);
    EXPECT_EQ(priorityBeforeLoad, Engine::ThreadPriority::High);
    // The new scene's first frame has started the uncover: the priority is down, the cover still up.
    EXPECT_EQ(Engine::Application::BackgroundLoadingPriority(), Engine::ThreadPriority::Low);
    EXPECT_TRUE(TransitionSingleton::IsActive());
    EXPECT_EQ(fade->target->Alpha(), 1.0f);
    ASSERT_TRUE(world.StepUntil([] { return !TransitionSingleton::IsActive(); }, 200));
    world.StepSeconds(1.0);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(fade->target->Alpha(), 0.0f);
    EXPECT_EQ(world.Errors(), std::vector<std::string>{});
}

// Music at master 0.6, lowered to 0.3 by a covering transition: rendered through the silent output and
// measured over whole loops of the track, before, while covered and after. The recording is written
// next to the build for scripts/measure-transition-duck.
TEST(TransitionContent, ACoveredTransitionLowersTheMusicByItsControlVolume) {
    Engine::Testing::HeadlessWorld world;
    ASSERT_NE(world.LoadSceneJson(R"({"$type": "Scene", "objects": [
        {"prefab": "Prefabs/AudioSingleton"}, {"prefab": "Prefabs/TransitionSingleton"}]})"),
              nullptr);
    TransitionSingleton* transition = nullptr;
    ASSERT_TRUE(TransitionSingleton::TryGetInstance(transition));
    EXPECT_EQ(transition->transitionControlVolume, 0.3f);
    Engine::Assets::Load<Shared::FloatVariable>("Audio/BgmVolume")->SetValue(0.6f);
    auto* music = Engine::Assets::Load<Audio::Data::AudioRefSO>("Audio/MusicPuzzle");
    const double loop = music->Clip()->Length(); // 8 s: whole loops have the same level at any phase
    Engine::SilentAudioOutput* out = Engine::AudioSystem::Silent();
    ASSERT_NE(out, nullptr);
    out->SetCapture(true);
    music->Play();

    world.StepSeconds(loop + 0.25);
    TransitionSingleton::StartTransition(1);
    world.StepSeconds(loop + 1.5); // covered, and the music's control tween done after the first second
    TransitionSingleton::EndTransition();
    world.StepSeconds(loop + 2.0);
    const std::vector<float> recording = out->Captured();

    const double before = RmsDb(recording, 0.0, loop);
    const double covered = RmsDb(recording, loop + 1.5, loop);
    const double after = RmsDb(recording, 2 * loop + 3.5, loop);
    std::printf("music level: before %.2f dB, covered %.2f dB, after %.2f dB\n", before, covered, after);
    EXPECT_NEAR(before - covered, 10.5, 1.0);
    EXPECT_NEAR(after - covered, 10.5, 1.0);
    EXPECT_NEAR(before, after, 0.1);

    std::string error;
    auto file = std::filesystem::path(TOVRIN_BINARY_DIR) / "transition-duck.wav";
    EXPECT_TRUE(Engine::WavFile::Write(file, {2, Rate, recording}, error)) << error;
}
