/*
 * Loads the "Logo" scene in a headless world and checks which language the localization settles on
 * and what lands in the stored settings. Each case resets the shared settings, builds a new world,
 * sets the device language and an optional stored choice, and then loads the scene, because the
 * start-up reads both.
 */
#include "framework/Runtime/Module.Localization/LocalizationSingleton.h"

#include "platform/data/Assets.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/shared/Variable.h"
#include "platform/storage/StoredSettings.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <optional>

using Brasko::Module::Localization::LocalizationSingleton;

namespace {

// The shipped first scene: the preferences restore the language before the localization chooses one, and
// a first choice is stored.
TEST(FirstSceneLanguage, TheStoredLanguageWinsAndAFirstChoiceIsStored) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        Engine::SystemLanguage device;
        int expected;
    };
    for (const Case& c :
         {Case{"first run", std::nullopt, Engine::SystemLanguage::Korean, 23},
          Case{"stored English on a Korean device", 10, Engine::SystemLanguage::Korean, 10}}) {
        Storage::StoredSettings::ResetShared();
        Engine::Testing::HeadlessWorld world;
        Engine::Application::SetDeviceLanguage(c.device);
        if (c.stored)
            Storage::StoredSettings::Shared().SetInt("Language", *c.stored);
        ASSERT_NE(world.LoadSceneNow("Logo", Engine::LoadSceneMode::Single), nullptr) << c.name;
        // Gives the preferences time to write, since a first choice is not stored at once.
        world.StepSeconds(1.5);
        LocalizationSingleton* localization = nullptr;
        ASSERT_TRUE(LocalizationSingleton::TryGetInstance(localization))
            << c.name << ": kept across the load";
        EXPECT_EQ(localization->CurrLang(), c.expected) << c.name;
        // The default of -1 matches no expected language, so a missing key fails the check.
        EXPECT_EQ(Storage::StoredSettings::Shared().GetInt("Language", -1), c.expected) << c.name;
        EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
        // The device language is static state that outlives the world, so each pass puts English
        // back.
        Engine::Application::SetDeviceLanguage(Engine::SystemLanguage::English);
    }
    Storage::StoredSettings::ResetShared();
}

} // namespace
