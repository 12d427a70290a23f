#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "platform/data/Assets.h"
#include "support/HeadlessWorld.h"

namespace {

using Tovrin::Core::DuredeHouse::Craft::Enum::FurnitureCategory;
using Tovrin::Core::DuredeHouse::Craft::Scriptable::SO_FurnitureData;

// The house keys saved states by NameKey and tells pieces apart by Hash, so both must be unique; each
// exclusive category starts with exactly one built-in piece in place.
TEST(FurnitureContent, PiecesHaveUniqueKeysAndEachExclusiveCategoryOneBuiltInPiece) {
    Engine::Testing::HeadlessWorld world;
    std::set<int> hashes;
    std::set<std::string> keys;
    std::map<FurnitureCategory, int> builtIn;
    for (const auto& entry :
         std::filesystem::directory_iterator(Engine::Assets::ContentRoot() / "Furniture")) {
        if (entry.path().extension() != ".json")
            continue;
        const std::string path = "Furniture/" + entry.path().stem().string();
        SCOPED_TRACE(path);
        const auto* piece = Engine::Assets::Load<SO_FurnitureData>(path);
        EXPECT_TRUE(hashes.insert(piece->Hash()).second);
        EXPECT_FALSE(piece->NameKey().empty());
        EXPECT_TRUE(keys.insert(piece->NameKey()).second);
        if (piece->IsBuiltIn())
            ++builtIn[piece->Category()];
    }
    for (auto category : {FurnitureCategory::Wall, FurnitureCategory::Floor, FurnitureCategory::Skin})
        EXPECT_EQ(builtIn[category], 1) << static_cast<int>(category);
    EXPECT_EQ(builtIn[FurnitureCategory::Furniture], 0);
}

} // namespace
