/*
 * Drives achievements against fake game services in a headless world, then reads back what the
 * fake was asked to report. A request starts at the asset or at the singleton; it is reported when
 * the singleton exists, the key is not empty, and the services are available and signed in. A
 * failing report ends in a false result, not in an exception. The last test checks that sending
 * level statistics leaves no trace.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Scripts/Module.Achievement/AchievementSingleton.h"
#include "game/Scripts/Module.Achievement/SO_Achievement.h"
#include "game/Scripts/Module.Analytics/AnalyticsSingleton.h"
#include "game/Scripts/Module.SaveLoad/Architecture/LevelResultStatistic.h"
#include "platform/engine/GameObject.h"
#include "support/FakeGameServices.h"
#include "support/HeadlessWorld.h"

namespace {

using Services::Testing::ScopedFakeGameServices;
using Tovrin::Module::Achievement::AchievementSingleton;
using Tovrin::Module::Achievement::SO_Achievement;

class AchievementTest : public ::testing::Test {
protected:
    Engine::GameObject* AddSingleton() {
        auto* go = Engine::GameObject::Create("Achievements");
        go->AddComponent<AchievementSingleton>();
        return go;
    }

    // Declared before the world, so the fake is set up first and is still there while the world is
    // torn down.
    ScopedFakeGameServices services;
    Engine::Testing::HeadlessWorld world;
};

TEST_F(AchievementTest, ReportsOnceAtOneHundredPercentOnlyWhileSignedIn) {
    struct Case {
        const char* name;
        bool available;
        bool signedIn;
        bool singleton;
        std::string steamKey;
        std::vector<std::string> reported;
    };
    const std::vector<Case> cases = {
        {"signed in", true, true, true, "ACH_CLEAR_FIRST", {"ACH_CLEAR_FIRST"}},
        {"signed out", true, false, true, "ACH_CLEAR_FIRST", {}},
        {"unavailable", false, true, true, "ACH_CLEAR_FIRST", {}},
        {"empty key", true, true, true, "", {}},
        {"no singleton", true, true, false, "ACH_CLEAR_FIRST", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services->available = c.available;
        services->signedIn = c.signedIn;
        // The cases share one fixture, so the reports of the previous one have to go first.
        services->reports.clear();
        Engine::GameObject* singleton = c.singleton ? AddSingleton() : nullptr;
        SO_Achievement achievement;
        achievement.SetSteamKey(c.steamKey);
        // The other stores' keys are never what gets reported.
        achievement.SetGooglePlayKey("GP_KEY");
        achievement.SetAppStoreKey("AS_KEY");

        // The result is false even in the case that reports, so the fake's list is what tells the
        // cases apart.
        EXPECT_FALSE(achievement.CheckAndAchieve());

        EXPECT_EQ(services->ReportedIds(), c.reported);
        for (const auto& r : services->reports)
            EXPECT_DOUBLE_EQ(r.percent, 100.0);
        // Destroyed at once, as no frame runs between cases and the "no singleton" case must find
        // none.
        if (singleton)
            Engine::DestroyImmediate(singleton);
    }
}

// Nothing remembers that an achievement was earned: two calls give two reports.
TEST_F(AchievementTest, EarningAgainReportsAgain) {
    services->signedIn = true;
    AddSingleton();
    SO_Achievement achievement;
    achievement.SetSteamKey("ACH_CAT_DAISY");
    achievement.CheckAndAchieve();
    achievement.CheckAndAchieve();
    EXPECT_EQ(services->ReportedIds(), (std::vector<std::string>{"ACH_CAT_DAISY", "ACH_CAT_DAISY"}));
}

TEST_F(AchievementTest, AFailingReportChangesNothingAndRaisesNothingButIsLogged) {
    services->signedIn = true;
    AddSingleton();
    auto* singleton = AchievementSingleton::Instance().Get();

    // An exception from the services is caught and becomes a warning carrying its text; a reported
    // error ends in the same false result. The first call leaves no entry in the fake and the
    // second does, hence ACH_B alone below.
    services->reportThrows = "plug-in crashed";
    EXPECT_NO_THROW(EXPECT_FALSE(singleton->CheckAndAchieve("ACH_A")));
    EXPECT_TRUE(world.Logged(Engine::LogLevel::Warning, "Achievement ACH_A not reported: plug-in crashed"));
    // Cleared so that the second call meets the error and not the exception.
    services->reportThrows.reset();
    services->reportError = "rejected";
    EXPECT_FALSE(singleton->CheckAndAchieve("ACH_B"));

    EXPECT_EQ(services->ReportedIds(), (std::vector<std::string>{"ACH_B"}));
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(AchievementTest, TheAssetReadsItsKeysFromContent) {
    SO_Achievement achievement;
    Engine::FromJson(
        achievement,
        Engine::Json::parse(R"({"memo": "note", "SteamKey": "S", "GooglePlayKey": "G", "AppStoreKey": "A"})"),
        "Achievements/Test");
    EXPECT_EQ(achievement.memo, "note");
    EXPECT_EQ(achievement.SteamKey(), "S");
    EXPECT_EQ(achievement.GooglePlayKey(), "G");
    EXPECT_EQ(achievement.AppStoreKey(), "A");
}

TEST(AnalyticsSingleton, SendingLevelStatsHasNoEffect) {
    Engine::Testing::HeadlessWorld world;
    auto* analytics = Engine::GameObject::Create("Analytics")
                          ->AddComponent<Tovrin::Module::Analytics::AnalyticsSingleton>();
    Tovrin::Module::SaveLoad::Architecture::LevelResultStatistic stats;
    stats._levelName = "Level_01";
    stats.stepCount = 12;
    Tovrin::Module::Analytics::AnalyticsSingleton::SendLevelStats(stats, analytics);
    // Sending must not initialise the component as a side effect, nor write a log line.
    EXPECT_FALSE(analytics->IsInitialized());
    EXPECT_TRUE(world.LogLines().empty());
}

} // namespace
