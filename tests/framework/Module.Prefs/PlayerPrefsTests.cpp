/*
 * Checks how the preference singleton carries variables to and from the stored settings. Init
 * reads stored values into the variables under their names; later changes are collected and
 * written once per timer interval, or when the singleton is destroyed. Each test makes its
 * variables first, then a Rig, fills the settings if it needs stored values, and calls Make last,
 * since reading happens there. SaveCount and the JSON file show whether and what was written.
 */
#include "framework/Runtime/Module.Prefs/PlayerPrefsSingleton.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/shared/Variable.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "support/HeadlessWorld.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>

using Brasko::Module::Prefs::PlayerPrefsSingleton;
using Storage::StoredSettings;

namespace {

// Subclasses to probe which kinds are accepted: the one derived from the string variable is
// persisted, the one derived from the integer variable is not.
class NameVariable : public Shared::StringVariable {};
class LevelVariable : public Shared::IntVariable {};

template <class V, class T> std::unique_ptr<V> MakeVariable(const std::string& name, T initial) {
    auto v = std::make_unique<V>();
    v->SetName(name);
    v->SetInitialValue(initial);
    return v;
}

// Variables are assets, which outlive every world: tests make them before the world.
// A world with the preference singleton on an object of its own; its interval is 0.25 s of frames of
// 1/64 s, so 16 frames make one interval.
class Rig {
public:
    // Members are built before this body runs, so the world already exists when the shared
    // settings are dropped.
    Rig() { StoredSettings::ResetShared(); }
    // This body runs while the world is still alive. A singleton destroyed with the world can
    // write after this reset, so a test that looks at such a write resets once more itself.
    ~Rig() { StoredSettings::ResetShared(); }

    // The variables and the timer must be set before Init, which reads the stored values. The
    // variables are plain pointers owned by the test, and null entries are allowed.
    PlayerPrefsSingleton* Make(std::vector<Shared::VariableBase*> variables) {
        auto* go = Engine::GameObject::Create("Prefs");
        prefs = go->AddComponent<PlayerPrefsSingleton>();
        prefs->variables = std::move(variables);
        prefs->writeTimer.IsEnabled = true;
        prefs->writeTimer.TargetTime = 0.25f;
        prefs->Init();
        return prefs;
    }
    StoredSettings& Settings() { return StoredSettings::Shared(); }
    // Reads the file itself, not the settings in memory. Without a file the result is a JSON null.
    nlohmann::json FileJson() {
        auto read = Storage::Files::Read(Settings().File());
        return read.exists ? nlohmann::json::parse(read.bytes.begin(), read.bytes.end()) : nlohmann::json();
    }

    Engine::Testing::HeadlessWorld world;
    PlayerPrefsSingleton* prefs = nullptr;
};

} // namespace

TEST(PlayerPrefs, FirstRunKeepsAssetValuesAndWritesNothing) {
    auto volume = MakeVariable<Shared::FloatVariable>("Volume_Master", 0.8f);
    auto language = MakeVariable<Shared::IntVariable>("Language", 43);
    Rig rig;
    rig.Make({volume.get(), language.get()});
    // 64 frames, so four intervals pass and the timer has had to re-arm.
    rig.world.StepSeconds(1.0);
    EXPECT_EQ(volume->Value(), 0.8f);
    EXPECT_EQ(language->Value(), 43);
    EXPECT_EQ(rig.Settings().SaveCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(rig.Settings().File()));
    EXPECT_TRUE(rig.prefs->writeTimer.IsEnabled) << "re-armed after each interval";
}

TEST(PlayerPrefs, StoredValuesReachTheVariablesAndTheirListeners) {
    auto volume = MakeVariable<Shared::FloatVariable>("Volume_Master", 0.8f);
    auto language = MakeVariable<Shared::IntVariable>("Language", 43);
    auto control = MakeVariable<Shared::StringVariable>("ControlMethod", std::string("swipe"));
    Rig rig;
    rig.Settings().SetFloat("Volume_Master", 0.25f);
    rig.Settings().SetInt("Language", 23);
    rig.Settings().SetString("ControlMethod", "joystick");
    int heard = 0;
    // The listener is added before Make, because the stored value arrives during Init.
    auto hearing = language->AddListener([&](const int& value, const int&) { heard = value; });
    rig.Make({volume.get(), language.get(), control.get()});

    EXPECT_EQ(volume->Value(), 0.25f);
    EXPECT_EQ(language->Value(), 23);
    EXPECT_EQ(control->Value(), "joystick");
    EXPECT_EQ(heard, 23);
    rig.world.StepSeconds(1.0);
    EXPECT_EQ(rig.Settings().SaveCount(), 0) << "reading does not make a variable dirty";
}

TEST(PlayerPrefs, ChangesWithinOneIntervalGiveOneWrite) {
    auto volume = MakeVariable<Shared::FloatVariable>("Volume_Bgm", 1.0f);
    auto language = MakeVariable<Shared::IntVariable>("Language", 43);
    Rig rig;
    rig.Make({volume.get(), language.get()});
    rig.world.StepFrames(2);
    volume->SetValue(0.5f);
    volume->SetValue(0.3f);
    volume->SetValue(0.7f);
    language->SetValue(23);
    // 0.3 s is a little over 19 frames. With the 2 before, about 21 have passed: beyond the
    // interval's end at 16 but short of the next at 32, so one write holds all four changes, with
    // 0.7 as the last volume.
    rig.world.StepSeconds(0.3);
    EXPECT_EQ(rig.Settings().SaveCount(), 1);
    auto file = rig.FileJson();
    EXPECT_EQ(file["Volume_Bgm"].get<float>(), 0.7f);
    EXPECT_TRUE(file["Language"].is_number_integer()) << "the language is stored as the engine's number";
    EXPECT_EQ(file["Language"].get<int>(), 23);
    rig.world.StepSeconds(1.0);
    EXPECT_EQ(rig.Settings().SaveCount(), 1) << "nothing dirty, nothing saved";
}

TEST(PlayerPrefs, BooleansAreStoredAsJsonText) {
    struct Case {
        const char* name;
        std::function<void(StoredSettings&)> store;
        bool initial;
        bool expected;
    };
    // Text that is not a JSON boolean leaves the variable as it was, and so does a value stored as
    // another type. The initial values are picked to expose a loose reading: "1" starts from false
    // and the integer 0 from true, so converting either would flip the flag.
    const Case cases[] = {
        {"stored false", [](StoredSettings& s) { s.SetString("Vibration", "false"); }, true, false},
        {"stored true", [](StoredSettings& s) { s.SetString("Vibration", "true"); }, false, true},
        {"unrelated text", [](StoredSettings& s) { s.SetString("Vibration", "yes"); }, true, true},
        {"a number, not a boolean", [](StoredSettings& s) { s.SetString("Vibration", "1"); }, false, false},
        {"stored as an integer setting", [](StoredSettings& s) { s.SetInt("Vibration", 0); }, true, true},
        {"nothing stored", [](StoredSettings&) {}, true, true},
    };
    for (const auto& c : cases) {
        auto flag = MakeVariable<Shared::BoolVariable>("Vibration", c.initial);
        Rig rig;
        c.store(rig.Settings());
        rig.Make({flag.get()});
        EXPECT_EQ(flag->Value(), c.expected) << c.name;
    }
    auto flag = MakeVariable<Shared::BoolVariable>("Vibration", true);
    Rig rig;
    rig.Make({flag.get()});
    flag->SetValue(false);
    rig.world.StepSeconds(0.3);
    EXPECT_EQ(rig.Settings().GetString("Vibration"), "false");
    // The file holds the string "false", not a JSON boolean.
    EXPECT_EQ(rig.FileJson()["Vibration"], "false");
}

TEST(PlayerPrefs, OnlyTheKindsItKnowsArePersisted) {
    auto name = MakeVariable<NameVariable>("PlayerName", std::string("cat"));
    auto derivedInt = MakeVariable<LevelVariable>("LevelNumber", 3);
    auto vector = MakeVariable<Shared::Vector2Variable>("Cursor", Engine::Vector2{1, 2});
    Rig rig;
    // The null entry is skipped, and the integer subclass and the vector are not taken up, which
    // leaves one of four.
    rig.Make({name.get(), nullptr, derivedInt.get(), vector.get()});
    EXPECT_EQ(rig.prefs->PersistedCount(), 1u);
    name->SetValue("dog");
    derivedInt->SetValue(4);
    rig.world.StepSeconds(0.3);
    EXPECT_EQ(rig.Settings().GetString("PlayerName"), "dog");
    EXPECT_FALSE(rig.Settings().HasKey("LevelNumber"));
    EXPECT_FALSE(rig.Settings().HasKey("Cursor"));
}

TEST(PlayerPrefs, AssetsWithOneNameShareAKey) {
    auto a = MakeVariable<Shared::FloatVariable>("Volume", 1.0f);
    auto b = MakeVariable<Shared::FloatVariable>("Volume", 1.0f);
    Rig rig;
    rig.Settings().SetFloat("Volume", 0.4f);
    rig.Make({a.get(), b.get()});
    EXPECT_EQ(a->Value(), 0.4f);
    EXPECT_EQ(b->Value(), 0.4f);
    // Only b is dirty now. The unchanged 0.4 in a must not be written over the new value under the
    // shared key.
    b->SetValue(0.9f);
    rig.world.StepSeconds(0.3);
    EXPECT_EQ(rig.Settings().GetFloat("Volume"), 0.9f);
}

// Changes of the last interval are written when the singleton goes: by a scene change or the game quitting.
TEST(PlayerPrefs, UnwrittenChangesAreSavedWhenTheSingletonGoes) {
    std::random_device rd;
    const auto folder = std::filesystem::temp_directory_path() / ("tovrin-prefs-" + std::to_string(rd()));
    auto volume = MakeVariable<Shared::FloatVariable>("Volume_Master", 1.0f);
    {
        Rig rig;
        // The path is set before the shared settings are first used in this rig, so they are kept
        // in a folder that the test can still read when the world is gone.
        Engine::Application::SetPersistentDataPath(folder);
        auto* prefs = rig.Make({volume.get()});
        volume->SetValue(0.6f);
        rig.world.StepFrames(2);
        EXPECT_EQ(rig.Settings().SaveCount(), 0) << "the interval has not passed";
        // Destroys the object within the call, with no frame in between, so the save counted next
        // comes from the destruction and not from the timer.
        Engine::DestroyImmediate(prefs->GetGameObject());
        EXPECT_EQ(rig.Settings().SaveCount(), 1);

        // A second singleton covers the other way to go. Its change to 0.2 gets no frame at all
        // before the world ends.
        rig.Make({volume.get()});
        volume->SetValue(0.2f);
    } // the world ends, as when the game quits
    StoredSettings::ResetShared();
    // A separate instance reads the file from disk, so the value cannot come from memory.
    StoredSettings reread(folder / "settings.json");
    EXPECT_EQ(reread.GetFloat("Volume_Master"), 0.2f);
    std::filesystem::remove_all(folder);
}
