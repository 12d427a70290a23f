/*
 * Checks that a level survives the trip between JSON and memory: a new level starts from fixed
 * values, content JSON overrides the keys it carries, a bad field raises an error, and a level
 * written out reads back the same. Loading goes through the asset store under a made-up path,
 * while the round trip calls the reflector directly. The last test is about the nodes of a tree,
 * which own their children but only point at their parent.
 */
#include <gtest/gtest.h>

#include "game/Scripts/Core.Puzzle/Data/DFSNode.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "platform/data/Assets.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Reflector.h"

namespace {

using Tovrin::Core::Puzzle::Data::DFSNode;
using Tovrin::Core::Puzzle::Data::SO_LevelData;
using namespace Tovrin::Core::Puzzle;

TEST(SO_LevelData, NewAssetHasTheDocumentedDefaults) {
    const SO_LevelData level;
    EXPECT_EQ(level.stepLimit, 30);
    EXPECT_EQ(level.note, "노트를 입력하세요..");
    EXPECT_EQ(level.camPos, (Engine::Vector2{4.5f, 3.0f}));
    EXPECT_EQ(level.camSize, 4.0f);
    EXPECT_TRUE(level.showHintBtn);
    EXPECT_EQ(level.duredeSkinType, Enum::DuredeSkinType::Combat);
    EXPECT_EQ(level.postClearAction, Enum::PostPuzzleAction::ToNextLevel);
    EXPECT_EQ(level.replayOption, Enum::ReplayOption::StartFromDuredeHouse);
    EXPECT_TRUE(level.solutions.empty());
    EXPECT_TRUE(level.scnName.empty());
    EXPECT_EQ(level.map.HashCode(), -1);
}

// The enums are stored as numbers: direction 3 comes back as Down and state 1 as Activated.
// stepLimit is 0 in the JSON, so a loader that ignored the key would be caught by the default of
// 30.
TEST(SO_LevelData, LoadsBoardSolutionsAndReferencesFromContentJson) {
    auto* level = dynamic_cast<SO_LevelData*>(Engine::Assets::AddFromJson("Tests/LevelAsset/Good", R"({
        "$type": "SO_LevelData", "displayName": "Tiny", "stepLimit": 0,
        "solutions": [{"stepCount": 2, "directions": [1, 3]}],
        "dependentLevel": null,
        "map": {"hashCode": -1,
                "floors": [{"logicHash": 101, "coord": {"x": 1, "y": 2}}],
                "actors": [{"logicHash": 201, "guid": 7, "state": 1, "coord": {"x": 1, "y": 2}, "isFallen": true}]}
    })"));
    // The cast gives null if $type built another kind of asset, and the lines below dereference
    // the result.
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Name(), "Good");
    EXPECT_EQ(level->stepLimit, 0);
    ASSERT_EQ(level->solutions.size(), 1u);
    EXPECT_EQ(level->solutions[0].directions[1], Brasko::Data::Direction::Down);
    ASSERT_EQ(level->map.Actors().size(), 1u);
    const auto& actor = level->map.Actors()[0];
    EXPECT_EQ(actor.guid, 7);
    EXPECT_EQ(actor.state, Entity::Enum::EntityState::Activated);
    EXPECT_TRUE(actor.isFallen);
    EXPECT_EQ(level->map.Floors()[0].guid, -1); // missing keys keep their defaults
}

TEST(SO_LevelData, BrokenFieldsAreErrorsNamingFileAndField) {
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"$type": "SO_LevelData", "stepLimit": "many"})", "stepLimit"},
        {R"({"$type": "SO_LevelData", "map": {"floors": [{"logicHash": 101, "colour": 3}]}})", "colour"},
        {R"({"$type": "SO_LevelData", "map": {"actors": [{"coord": [1, 2]}]}})", "coord"},
        {R"({"$type": "SO_LevelData", "solutions": [{"stepCount": 1, "directions": ["Left"]}]})",
         "directions"},
        {R"({"$type": "SO_LevelData", "startDialogue": {"asset": "Nowhere/Missing"}})", "startDialogue"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case gets its own path, Broken0 to Broken4, so the message checked below has to
        // name the file of this very case.
        const std::string path = "Tests/LevelAsset/Broken" + std::to_string(n++);
        try {
            Engine::Assets::AddFromJson(path, c.json);
            // Records a failure without throwing or returning, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const Engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

TEST(SO_LevelData, WritesAndReadsBackTheSameFields) {
    SO_LevelData level;
    level.displayName = "Round trip";
    level.stepLimit = 17;
    level.solutions.push_back({2, {Brasko::Data::Direction::Up, Brasko::Data::Direction::Left}});
    Entity::Data::EntityData rock;
    rock.logicHash = 203;
    rock.coord = {3, 4};
    level.map.ActorList().push_back(rock);
    const Engine::Json json = Engine::ToJson(level);
    EXPECT_EQ(json["map"]["actors"][0]["coord"], (Engine::Json{{"x", 3}, {"y", 4}}));
    SO_LevelData back;
    Engine::FromJson(back, json, "roundtrip.json");
    // The two levels are compared as JSON, which covers the nested solution and rock without
    // naming each field.
    EXPECT_EQ(Engine::ToJson(back), json);
}

TEST(DFSNode, ClearDropsTheSubtreeAndDetaches) {
    auto root = std::make_unique<DFSNode>();
    DFSNode parent;
    // Only the upward link is set: parent does not list root among its children, so root keeps a
    // single owner.
    root->Parent = &parent;
    auto child = std::make_unique<DFSNode>();
    child->Parent = root.get();
    child->Children.push_back(std::make_unique<DFSNode>());
    child->Children[0]->Parent = child.get();
    DFSNode* childRaw = child.get();
    root->Children.push_back(std::move(child));
    Entity::Data::MapData map;
    root->SetMap(map);
    EXPECT_EQ(root->map.HashCode(), -1);
    // Emptying the list destroys the child and, with it, the grandchild, since each node holds its
    // children by unique_ptr. No pointer into the subtree may be followed after this.
    root->Clear();
    EXPECT_TRUE(root->Children.empty());
    EXPECT_EQ(root->Parent, nullptr);
    (void)childRaw; // destroyed with the list
}

} // namespace
