/*
 * Checks the shipped levels and furniture instead of made-up data. One test loads each level's
 * scene in turn, counts which furniture piece its collectible carries and compares the totals with
 * the furniture folder; the other looks up each level's objective text in the two language tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CoordEntity/Zeolite/ZeoliteEntity.h"
#include "platform/data/Assets.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/SceneManager.h"
#include "support/HeadlessWorld.h"

namespace {

namespace fs = std::filesystem;
using Tovrin::Core::DuredeHouse::Craft::Scriptable::SO_FurnitureData;
using Tovrin::Core::Puzzle::Data::SO_LevelData;
using Tovrin::Core::Puzzle::Data::SO_LevelTable;
using Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Zeolite::ZeoliteEntity;

// Main levels come first, then bonus levels, in table order.
std::vector<const SO_LevelData*> ShippedLevels() {
    const auto* table = Engine::Assets::Load<SO_LevelTable>("Levels/LevelTable");
    std::vector<const SO_LevelData*> levels;
    for (auto list : {table->MainLevels(), table->BonusLevels()})
        levels.insert(levels.end(), list.begin(), list.end());
    return levels;
}

TEST(LevelExtras, EveryPieceThatIsNotBuiltInIsEarnedInExactlyOneLevelByItsCollectible) {
    Engine::Testing::HeadlessWorld world;
    // Counts across all levels, so a piece handed out by two levels ends at 2 and fails below.
    std::map<std::string, int> earnedBy;
    for (const SO_LevelData* level : ShippedLevels()) {
        // A level without a scene of its own has nothing to load and no collectible to count.
        if (level->scnName.empty())
            continue;
        SCOPED_TRACE(level->Name());
        ASSERT_NE(world.LoadSceneNow(level->scnName, Engine::LoadSceneMode::Additive), nullptr)
            << level->scnName;
        int here = 0;
        for (ZeoliteEntity* z : Engine::FindObjectsOfType<ZeoliteEntity>(true)) {
            ASSERT_NE(z->furniture, nullptr);
            ++earnedBy[z->furniture->NameKey()];
            ++here;
            EXPECT_TRUE(level->collectibleFurniture && level->collectibleFurniture->IsSame(z->furniture))
                << "the level names the piece its collectible carries";
        }
        EXPECT_LE(here, 1);
        // The search above covers whatever is loaded, so the scene has to go before the next level
        // opens, or its collectible would be counted twice.
        Engine::SceneManager::UnloadScene(level->scnName);
        world.StepFrames(1);
    }
    for (const auto& entry : fs::directory_iterator(fs::path(TOVRIN_CONTENT_DIR) / "Furniture")) {
        const auto* piece =
            Engine::Assets::Load<SO_FurnitureData>("Furniture/" + entry.path().stem().string());
        SCOPED_TRACE(piece->NameKey());
        // Indexing the map adds a zero for a piece that no level carries. That is right for a
        // built-in piece and fails for any other.
        EXPECT_EQ(earnedBy[piece->NameKey()], piece->IsBuiltIn() ? 0 : 1);
    }
}

TEST(LevelExtras, EveryLevelHasAnObjectiveTextInBothLanguages) {
    std::map<std::string, nlohmann::json> tables;
    for (const char* table : {"Locale_English", "Locale_Korean"}) {
        std::ifstream in(fs::path(TOVRIN_CONTENT_DIR) / "Localization" / (std::string(table) + ".json"));
        tables[table] = nlohmann::json::parse(in)["TextDict"];
    }
    for (const SO_LevelData* level : ShippedLevels()) {
        SCOPED_TRACE(level->Name());
        EXPECT_TRUE(level->enableObjective);
        ASSERT_FALSE(level->objectiveKey.empty());
        // A missing key falls back to an empty string, so it fails just like a text left blank.
        for (auto& [name, texts] : tables)
            EXPECT_FALSE(texts.value(level->objectiveKey, std::string()).empty()) << name;
    }
}

} // namespace
