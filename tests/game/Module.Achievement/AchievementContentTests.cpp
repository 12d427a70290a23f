/*
 * Loads each JSON file in the achievements folder and checks that it has a reported id no other
 * file uses. The folder itself is the list, so a new file is covered without a change here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/Scripts/Module.Achievement/SO_Achievement.h"
#include "platform/data/Assets.h"
#include "support/HeadlessWorld.h"

namespace {

using Tovrin::Module::Achievement::SO_Achievement;

TEST(AchievementContent, EveryAchievementLoadsWithItsOwnReportedId) {
    Engine::Testing::HeadlessWorld world;
    const auto folder = Engine::Assets::ContentRoot() / "Achievements";
    std::set<std::string> ids;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json")
            continue;
        // Load takes the path from the content root without the extension: First.json becomes
        // Achievements/First.
        const std::string path = "Achievements/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        const auto* achievement = Engine::Assets::Load<SO_Achievement>(path);
        ASSERT_NE(achievement, nullptr);
        EXPECT_FALSE(achievement->SteamKey().empty());
        EXPECT_TRUE(ids.insert(achievement->SteamKey()).second) << "reported id used twice";
        ++count;
    }
    // Without this an empty folder would pass.
    EXPECT_GT(count, 0);
}

} // namespace
