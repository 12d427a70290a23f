/*
 * Runs the shipped Logo scene in a headless world against the local game services and follows one
 * achievement from its save holder to disk. The services are swapped in before the scene loads,
 * since its objects sign in while the first frames step. The sign-in is checked in the log, on the
 * auth singleton and on the services object before the achievement is triggered and its report
 * read back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/Runtime/Module.Initialization/ObjectInitializer.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Module.Mobile.Auth/MobileAuthSingleton.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "platform/engine/FindObjects.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServices.h"
#include "support/HeadlessWorld.h"

namespace {

using Brasko::Module::Initialization::ObjectInitializer;
using Tovrin::Module::Mobile::Auth::MobileAuthSingleton;

// The shipped first scene with the local services: start-up waits for the sign-in, which completes at
// once, and an achievement earned afterwards lands in the local reports file.
TEST(FirstScene, StartsSignedInWithTheLocalServices) {
    auto previous = Services::GameServices::Current();
    // The test keeps its own shared pointer, so it can later ask this same object whether the
    // sign-in reached it.
    auto local = std::make_shared<Services::LocalGameServices>();
    Services::GameServices::Use(local);
    {
        // The inner block ends the world's life before the earlier services are put back, so the
        // scene's objects are torn down while the local services are still current.
        Engine::Testing::HeadlessWorld world;
        ASSERT_NE(world.LoadSceneNow("Logo", Engine::LoadSceneMode::Single), nullptr);
        ASSERT_EQ(Engine::FindObjectsOfType<ObjectInitializer>(false).size(), 1u);
        world.StepFrames(10);

        EXPECT_TRUE(world.Logged(Engine::LogLevel::Info, "Game services sign-in completed: Succeeded"));
        EXPECT_TRUE(world.Errors().empty()) << ::testing::PrintToString(world.Errors());
        MobileAuthSingleton* auth = nullptr;
        ASSERT_TRUE(MobileAuthSingleton::TryGetInstance(auth));
        EXPECT_TRUE(auth->IsInitialized());
        EXPECT_TRUE(local->IsSignedIn());

        auto* level = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<
            Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Level>();
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->ach_clearFirstPuzzle, nullptr);
        level->ach_clearFirstPuzzle->CheckAndAchieve();
        std::ifstream in(world.DataPath() / Services::LocalGameServices::ReportsFileName);
        std::string line;
        // Only the first line is parsed, so the clear-first-puzzle report has to be the first one
        // written.
        ASSERT_TRUE(std::getline(in, line));
        EXPECT_EQ(nlohmann::json::parse(line)["id"], level->ach_clearFirstPuzzle->SteamKey());
    }
    Services::GameServices::Use(previous);
}

} // namespace
