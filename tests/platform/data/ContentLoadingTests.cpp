/*
 * Loads small asset, prefab and scene files through the real loaders and checks what comes out:
 * linked objects and assets for good input, and one error line that names the place for bad input.
 * The fixture writes a content folder once and gives a test a fresh world that reads from it.
 * Scene text becomes live objects through the Reflect methods of the registered types, and some
 * tests send those back through ObjectToJson and load the result again. Expected errors are
 * compared from the start of the line, so they must follow the loaders' wording and the reflected
 * field names.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/data/Assets.h"
#include "platform/data/SceneLoader.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Codecs/AssetKeyCodecs.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace Loading {

// An asset that can point at another of its own type, which lets the tests build cycles and long
// chains of files.
class LevelInfo : public Asset {
public:
    std::string displayName;
    int stepLimit = 0;
    LevelInfo* next = nullptr;
    // The names given here are the keys in the JSON files and appear in error lines such as field
    // "stepLimit", so renaming one breaks both.
    void Reflect(Reflector& r) override {
        Asset::Reflect(r);
        r.Field("displayName", displayName);
        r.Field("stepLimit", stepLimit);
        r.Field("next", next);
    }
};

// A component with several kinds of link that content can hold: an object's transform, another
// component, an asset, and a table with assets as its keys.
class Mover : public Behaviour {
public:
    int speed = 1;
    Ref<Transform> goal;
    // A plain pointer, as assets stay loaded for the run; references to objects and components go
    // through Ref instead.
    const LevelInfo* level = nullptr;
    Ref<Mover> follows;
    SerializableDictionary<const LevelInfo*, int> bestSteps;
    void Reflect(Reflector& r) override {
        Behaviour::Reflect(r);
        r.Field("speed", speed);
        r.Field("goal", goal);
        r.Field("level", level);
        r.Field("follows", follows);
        r.Field("bestSteps", bestSteps);
    }
};

// Adds nothing to Transform but a type name. It is accepted as the $type of "transform" and
// refused in the list of components.
class Panel : public Transform {};

} // namespace Loading

// Two classes with one short name: content must use the qualified names.
namespace Loading::Left {
class Timer : public Behaviour {};
} // namespace Loading::Left
namespace Loading::Right {
class Timer : public Behaviour {};
} // namespace Loading::Right

// Registering a class makes its name usable as $type. The short name is enough while one class has
// it; "Timer" belongs to two and is refused as ambiguous, so content writes Loading::Left::Timer.
ENGINE_REGISTER(Loading::LevelInfo);
ENGINE_REGISTER(Loading::Mover);
ENGINE_REGISTER(Loading::Panel);
ENGINE_REGISTER(Loading::Left::Timer);
ENGINE_REGISTER(Loading::Right::Timer);

namespace {

using Loading::LevelInfo;
using Loading::Mover;

class ContentTest : public ::testing::Test {
protected:
    // The world takes its content root when it is built, so the files must exist by then;
    // MakeOptions calls Folder, which writes them.
    ContentTest() : world(MakeOptions()) {}

    static Testing::HeadlessWorld::Options MakeOptions() {
        Testing::HeadlessWorld::Options o;
        o.contentRoot = Folder();
        return o;
    }
    // Builds the content folder on the first call and afterwards returns the same path, so the
    // tests in a process share one set of files. The process id in the name keeps test processes
    // that run side by side apart.
    static std::filesystem::path Folder() {
        static std::filesystem::path folder = [] {
            auto f = std::filesystem::temp_directory_path() /
                     ("tovrin-content-test-" + std::to_string(::getpid()));
            // A folder left by an earlier process with the same id would mix its files with these.
            std::filesystem::remove_all(f);
            auto write = [&](const std::string& rel, const std::string& text) {
                std::filesystem::create_directories((f / rel).parent_path());
                std::ofstream(f / rel) << text;
            };
            // The two levels name each other as next, a cycle that loading has to close.
            write(
                "Levels/Level_01.json",
                R"({"$type": "LevelInfo", "displayName": "First", "stepLimit": 12, "next": {"asset": "Levels/Level_02"}})");
            // $name replaces the name that would come from the file name.
            write("Levels/Level_02.json",
                  R"({"$type": "LevelInfo", "$name": "Second", "next": {"asset": "Levels/Level_01"}})");
            write("Levels/Broken.json", R"({"$type": "LevelInfo", "stepLimit": "many"})");
            write("Levels/NotJson.json", "{\"$type\": \"LevelInfo\",\n  \"stepLimit\": 3,,\n}");
            write("Resources/Brasko/SaveLoadConfig.json",
                  R"({"$type": "LevelInfo", "displayName": "config"})");
            write("Notes/Hello.note", "hello there");
            write("Notes/Both.note", "from the note");
            // Shares the path Notes/Both with the .note file, so the loader has to choose between
            // them.
            write("Notes/Both.json", R"({"$type": "LevelInfo", "displayName": "from the json"})");
            write("Prefabs/Loop.json",
                  R"({"$type": "Prefab", "name": "Loop", "children": [{"prefab": "Prefabs/Loop"}]})");
            // 1e400 is well-formed JSON but lies beyond the range of a double, which ends near
            // 1.8e308.
            write("Levels/HugeNumber.json", R"({"$type": "LevelInfo", "stepLimit": -1e400})");
            write("Prefabs/HugeNumber.json", R"({"$type": "Prefab", "name": "Big", "layer": 1e400})");
            // A link to a file outside the content folder, and one to a file inside it.
            std::filesystem::create_directories(f.string() + "-outside");
            // The outside folder's path begins with the whole text of the content folder's path,
            // so comparing the two as text would wrongly count it as inside.
            std::ofstream(f.string() + "-outside/Secret.json")
                << R"({"$type": "LevelInfo", "displayName": "secret"})";
            std::filesystem::create_symlink(f.string() + "-outside/Secret.json", f / "Levels/Linked.json");
            std::filesystem::create_symlink(f / "Levels/Level_01.json", f / "Levels/Alias.json");
            write("Prefabs/Pawn.json",
                  R"({"$type": "Prefab", "name": "Pawn", "components": [{"$type": "Mover", "speed": 4}]})");
            return f;
        }();
        return folder;
    }
    static void TearDownTestSuite() {
        std::filesystem::remove_all(Folder());
        std::filesystem::remove_all(Folder().string() + "-outside");
    }

public:
    // Public, since WritePrefabChain, a free function, calls it. An existing file is replaced.
    static void WriteFile(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((Folder() / rel).parent_path());
        std::ofstream(Folder() / rel) << text;
    }

protected:
    // The one error line a broken scene gives, or "" when it loads.
    std::string SceneError(const std::string& objectsJson) {
        // Lines from earlier loads would spoil the count below.
        world.ClearLog();
        // The objects are pasted in as text, not as parsed JSON, so a case can hold a syntax error
        // or end its list and add another top-level field. The text in front is 30 characters
        // long, and expected columns depend on that: in the case with layer 1e400 the number is
        // the 25th character of the case, hence column 55.
        Scene* s = world.LoadSceneJson(R"({"$type": "Scene", "objects": )" + objectsJson + "}", "Case");
        auto errors = world.Errors();
        if (s)
            return errors.empty() ? "" : "loaded, but logged: " + errors[0];
        // Any other count becomes a sentence that matches no expected error, so the comparison
        // fails and shows the count.
        return errors.size() == 1 ? errors[0]
                                  : "expected one error line, got " + std::to_string(errors.size());
    }

    Testing::HeadlessWorld world;
};

TEST_F(ContentTest, AssetsLoadByContentPathWithNamesAndReferencesIncludingCycles) {
    auto* first = Assets::Load<LevelInfo>("Levels/Level_01");
    EXPECT_EQ(first->Name(), "Level_01");
    EXPECT_EQ(first->Path(), "Levels/Level_01");
    EXPECT_EQ(first->stepLimit, 12);
    ASSERT_NE(first->next, nullptr);
    EXPECT_EQ(first->next->Name(), "Second");
    // Following next twice gives the same pointer back, not a second copy.
    EXPECT_EQ(first->next->next, first);
    EXPECT_EQ(Assets::Load("Levels/Level_01"), first) << "an asset loads once and lives for the run";
}

TEST_F(ContentTest, ResourcesLoadReadsTheResourceFolderAndGivesNoneWhenMissing) {
    auto* config = Resources::Load<LevelInfo>("Brasko/SaveLoadConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->displayName, "config");
    EXPECT_EQ(Resources::Load<LevelInfo>("Brasko/Missing"), nullptr);
    EXPECT_EQ(Resources::Load<Mover>("Brasko/SaveLoadConfig"), nullptr) << "another type reads as none";
    // For Resources a miss is an answer, not an error, so nothing is logged.
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(ContentTest, OtherFileKindsLoadThroughRegisteredLoadersAndJsonComesFirst) {
    // The loader fills in displayName alone; the path and name checked below come from the asset
    // system, not from here.
    Assets::RegisterFileLoader("note", [](const std::filesystem::path& file) {
        auto asset = std::make_unique<LevelInfo>();
        std::ifstream in(file);
        std::getline(in, asset->displayName);
        return std::unique_ptr<Asset>(std::move(asset));
    });
    auto* hello = Assets::Load<LevelInfo>("Notes/Hello");
    EXPECT_EQ(hello->displayName, "hello there");
    EXPECT_EQ(hello->Path(), "Notes/Hello");
    EXPECT_EQ(hello->Name(), "Hello");
    EXPECT_EQ(Assets::Load<LevelInfo>("Notes/Both")->displayName, "from the json");
}

TEST_F(ContentTest, BrokenAssetFilesGiveOneErrorLineEach) {
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"Levels/Broken", "Levels/Broken.json: field \"stepLimit\": expected an integer, got text"},
        {"Levels/NotJson", "Levels/NotJson.json: JSON syntax error: parse error at line 2"},
        {"Levels/Missing", "Levels/Missing.json: asset file not found"},
        {"../outside/Secret", "../outside/Secret: asset paths stay inside the content folder"},
        {"/etc/passwd", "/etc/passwd: asset paths stay inside the content folder"},
        {"Levels/../../Secret", "Levels/../../Secret: asset paths stay inside the content folder"},
        {"Levels/Linked", "Levels/Linked.json: the file lies outside the content folder"},
        {"Prefabs/Loop",
         "Prefabs/Loop.json: object \"Loop/GameObject\": field \"prefab\": cannot load prefab "
         "\"Prefabs/Loop\": Prefabs/Loop.json: the file contains itself"},
    };
    for (const Case& c : cases) {
        try {
            Assets::Load(c.path);
            ADD_FAILURE() << c.path << " loaded";
        } catch (const ContentError& e) {
            // rfind(text, 0) returns 0 when the message starts with the text. The rest is left
            // open, such as what the JSON parser adds after its line number.
            EXPECT_EQ(std::string(e.what()).rfind(c.error, 0), 0u) << e.what();
        }
    }
    world.ClearLog();
    // TryLoad gives null and one logged line where Load throws.
    EXPECT_EQ(Assets::TryLoad("Levels/Broken"), nullptr);
    EXPECT_EQ(world.Errors().size(), 1u);
    EXPECT_EQ(Assets::Load<LevelInfo>("Levels/Alias")->stepLimit, 12)
        << "a link to a file inside is followed";
}

TEST_F(ContentTest, SceneFieldsResolveObjectComponentAndAssetReferences) {
    // A reference names its target by the path of object names from a root, here Board/Goal, and
    // then the component on it.
    Scene* scene = world.LoadSceneJson(R"({"objects": [
        {"name": "Board", "transform": {"$type": "Panel", "position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 2]},
         "children": [{"name": "Goal", "layer": 5, "tag": "Finish"}]},
        {"name": "Cat", "active": false,
         "components": [{"$type": "Mover", "speed": 3, "enabled": false, "goal": {"ref": "Board/Goal", "component": "Transform"},
                         "level": {"asset": "Levels/Level_01"}}]},
        {"prefab": "Prefabs/Pawn", "name": "Pawn A"},
        {"name": "Clock", "components": [{"$type": "Loading::Left::Timer"}]}]})",
                                       "Refs");
    ASSERT_NE(scene, nullptr) << world.Errors().front();
    auto roots = scene->GetRootGameObjects();
    EXPECT_NE(dynamic_cast<Loading::Panel*>(roots[0]->GetTransform()), nullptr);
    EXPECT_NEAR(roots[0]->GetTransform()->EulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(roots[0]->GetChild(0)->Layer(), 5);
    EXPECT_TRUE(roots[0]->GetChild(0)->CompareTag("Finish"));
    // Cat is inactive and its Mover disabled, yet the component exists and its references are
    // resolved.
    auto* mover = roots[1]->GetComponent<Mover>();
    EXPECT_FALSE(roots[1]->ActiveSelf());
    EXPECT_FALSE(mover->Enabled());
    EXPECT_EQ(mover->speed, 3);
    EXPECT_EQ(mover->goal.Get(), roots[0]->GetChild(0)->GetTransform());
    EXPECT_EQ(mover->level, Assets::Load("Levels/Level_01"));
    EXPECT_EQ(roots[2]->Name(), "Pawn A");
    // The name comes from the scene and the speed of 4 from the prefab file.
    EXPECT_EQ(roots[2]->GetComponent<Mover>()->speed, 4);
    EXPECT_NE(roots[3]->GetComponent<Loading::Left::Timer>(), nullptr);
}

TEST_F(ContentTest, EachKindOfBadSceneInputIsOneErrorLineNamingFileObjectAndField) {
    struct Case {
        const char* objects;
        const char* error;
    };
    // The first text takes the place of the objects value in SceneError, which names the scene
    // Case; hence Case.json at the start. A component's fields are reported with the type name in
    // front (Mover.speed), while a bad $type is reported by position (components[0].$type). An
    // object without a name shows up as GameObject.
    const Case cases[] = {
        {R"([{"name": "A", "components": [{"$type": "Nope"}]}])",
         R"(Case.json: object "A": field "components[0].$type": unknown type "Nope")"},
        {R"([{"name": "A", "components": [{"$type": "Mover", "sped": 2}]}])",
         R"(Case.json: object "A": field "Mover.sped": unknown field)"},
        {R"([{"name": "A", "components": [{"$type": "Mover", "speed": "fast"}]}])",
         R"(Case.json: object "A": field "Mover.speed": expected an integer, got text)"},
        {R"([{"name": "A", "components": [{"$type": "Mover", "speed": 1.5}]}])",
         R"(Case.json: object "A": field "Mover.speed": expected an integer, got a number)"},
        {R"([{"name": "A", "children": [{"name": "B", "components": [{"$type": "Mover", "goal": {"ref": "A/C"}}]}]}])",
         R"(Case.json: object "A/B": field "Mover.goal": no object "A/C")"},
        {R"([{"name": "A", "components": [{"$type": "Mover", "goal": {"ref": "A", "component": "Mover"}}]}])",
         R"(Case.json: object "A": field "Mover.goal": the referenced object)"},
        {R"([{"name": "A", "components": [{"$type": "Mover", "follows": {"ref": "A", "component": "Mover", "index": 1}}]}])",
         R"(Case.json: object "A": field "Mover.follows": "A" has 1 component(s) Mover, no index 1)"},
        {R"([{"name": "A", "components": [{"$type": "Mover", "follows": {"ref": "A", "index": 0}}]}])",
         R"(Case.json: object "A": field "Mover.follows": "index" needs "component")"},
        {R"([{"name": "A", "components": [{"$type": "Mover", "follows": {"ref": "A", "component": "Mover", "index": -1}}]}])",
         R"(Case.json: object "A": field "Mover.follows": expected a component index (0 or more))"},
        {R"([{"name": "A", "components": [{"$type": "Mover", "bestSteps": {"Levels/Level_01": 3, "Levels/Nowhere": 4}}]}])",
         R"(Case.json: object "A": field "Mover.bestSteps[Levels/Nowhere]": cannot load asset "Levels/Nowhere")"},
        {R"([{"name": "A", "components": [{"$type": "Mover", "bestSteps": {"Prefabs/Pawn": 4}}]}])",
         R"(Case.json: object "A": field "Mover.bestSteps[Prefabs/Pawn]": asset "Prefabs/Pawn" is a Prefab, not a Loading::LevelInfo)"},
        {R"([{"name": "A", "components": [{"$type": "Mover", "level": {"asset": "Levels/Nowhere"}}]}])",
         R"(Case.json: object "A": field "Mover.level": cannot load asset "Levels/Nowhere": Levels/Nowhere.json: asset file not found)"},
        {R"([{"name": "A", "components": [{"$type": "Mover", "level": {"asset": "Prefabs/Pawn"}}]}])",
         R"(Case.json: object "A": field "Mover.level": asset "Prefabs/Pawn" is a Prefab, not a Loading::LevelInfo)"},
        {R"([{"prefab": "Prefabs/Nowhere"}])",
         R"(Case.json: object "GameObject": field "prefab": cannot load prefab "Prefabs/Nowhere")"},
        {R"([{"name": "A", "colour": "red"}])", R"(Case.json: object "A": field "colour": unknown field)"},
        {R"([{"name": "A", "active": 1}])",
         R"(Case.json: object "A": field "active": expected true or false, got an integer)"},
        {R"([{"name": "A", "transform": {"$type": "Mover"}}])",
         R"(Case.json: object "A": field "transform.$type": "Mover" is not a transform type)"},
        {R"([{"name": "A", "components": [{"$type": "Panel"}]}])",
         R"(Case.json: object "A": field "components[0].$type": "Panel" goes in "transform")"},
        {R"([{"name": "A", "components": [{"$type": "Timer"}]}])",
         R"(Case.json: object "A": field "components[0].$type": ambiguous type "Timer")"},
        {R"([{"name": "A", "transform": {"position": [1, 2]}}])",
         R"(Case.json: object "A": field "transform.position": expected a list of 3 numbers, got a list)"},
        {R"({"name": "A"})", R"(Case.json: field "objects": expected a list of objects, got an object)"},
        {R"([{"name": "A"}], "extra": 1)", R"(Case.json: field "extra": unknown field)"},
        {R"([{"name": "A",}])", R"(Case.json: JSON syntax error: parse error at line 1)"},
        {R"([{"name": "A", "layer": 1e400}])",
         R"(Case.json: JSON number out of range at line 1, column 55: 1e400)"},
        {R"([{"name": "A", "components": [{"$type": "Mover", "level": {"asset": "Levels/HugeNumber"}}]}])",
         R"(Case.json: object "A": field "Mover.level": cannot load asset "Levels/HugeNumber": Levels/HugeNumber.json: JSON number out of range at line 1, column 37: -1e400)"},
        {R"([{"prefab": "Prefabs/HugeNumber"}])",
         R"(Case.json: object "GameObject": field "prefab": cannot load prefab "Prefabs/HugeNumber": Prefabs/HugeNumber.json: JSON number out of range)"},
    };
    for (const Case& c : cases) {
        std::string line = SceneError(c.objects);
        EXPECT_EQ(line.rfind(c.error, 0), 0u)
            << "input:    " << c.objects << "\nexpected: " << c.error << "\nactual:   " << line;
    }
}

TEST_F(ContentTest, ObjectTreesWriteBackToContentJsonThatLoadsTheSame) {
    const char* objects = R"([{"name": "Board", "active": false, "layer": 3,
        "transform": {"$type": "Panel", "position": [1, 2, 3]},
        "components": [{"$type": "Mover", "speed": 7, "enabled": false, "goal": {"ref": "Board/Goal", "component": "Transform"},
                        "level": {"asset": "Levels/Level_01"}}],
        "children": [{"name": "Goal"}]}])";
    Scene* first = world.LoadSceneJson(std::string(R"({"objects": )") + objects + "}", "First");
    ASSERT_NE(first, nullptr);
    Json written = SceneLoader::ObjectToJson(*first->GetRootGameObjects()[0]);
    Scene* second = world.LoadSceneJson(Json{{"objects", Json::array({written})}}.dump(), "Second");
    ASSERT_NE(second, nullptr) << world.Errors().front() << "\n" << written.dump(2);
    // Equal output from both scenes shows that nothing changed on the second trip. A field lost
    // already in the first writing would be missing from both, so some values are also checked
    // directly below.
    EXPECT_EQ(SceneLoader::ObjectToJson(*second->GetRootGameObjects()[0]), written);
    auto* mover = second->GetRootGameObjects()[0]->GetComponent<Mover>();
    EXPECT_EQ(mover->speed, 7);
    EXPECT_FALSE(mover->Enabled());
    EXPECT_EQ(mover->goal->GetGameObject()->Path(), "Board/Goal");
}

// An object carrying two components of one type: an index picks the second, and writing it back keeps it.
TEST_F(ContentTest, AnIndexedReferencePicksTheNthComponentOfItsTypeAndWritesBack) {
    const char* objects =
        R"([{"name": "Pair", "components": [{"$type": "Mover", "speed": 1}, {"$type": "Mover", "speed": 2}]},
        {"name": "Cat", "components": [{"$type": "Mover", "follows": {"ref": "Pair", "component": "Mover", "index": 1}}]},
        {"name": "Dog", "components": [{"$type": "Mover", "follows": {"ref": "Pair", "component": "Mover"}}]}])";
    Scene* scene = world.LoadSceneJson(std::string(R"({"objects": )") + objects + "}", "Pairs");
    ASSERT_NE(scene, nullptr) << world.Errors().front();
    auto roots = scene->GetRootGameObjects();
    EXPECT_EQ(roots[1]->GetComponent<Mover>()->follows->speed, 2);
    EXPECT_EQ(roots[2]->GetComponent<Mover>()->follows->speed, 1) << "without an index, the first";
    Json written = Json::array();
    for (auto* root : roots)
        written.push_back(SceneLoader::ObjectToJson(*root));
    // A missing index reads as 0 here and fails the check.
    EXPECT_EQ(written[1]["components"][0]["follows"].value("index", 0), 1);
    // A reference to the first component is written without an index, in the short form it was
    // read from.
    EXPECT_FALSE(written[2]["components"][0]["follows"].contains("index"));
    Scene* again = world.LoadSceneJson(Json{{"objects", written}}.dump(), "PairsAgain");
    ASSERT_NE(again, nullptr) << world.Errors().front();
    EXPECT_EQ(again->GetRootGameObjects()[1]->GetComponent<Mover>()->follows->speed, 2);
}

// A table keyed by assets names them by path, keeps the file's order and writes back the same.
TEST_F(ContentTest, AnAssetKeyedTableKeepsItsOrderAndWritesBack) {
    // Level_02 stands before Level_01, so a table that sorted its keys by path would fail the
    // checks on order.
    Scene* scene = world.LoadSceneJson(R"({"objects": [{"name": "Cat", "components": [
        {"$type": "Mover", "bestSteps": {"Levels/Level_02": 9, "Levels/Level_01": 3}}]}]})",
                                       "Bests");
    ASSERT_NE(scene, nullptr) << world.Errors().front();
    auto* mover = scene->GetRootGameObjects()[0]->GetComponent<Mover>();
    ASSERT_EQ(mover->bestSteps.Count(), 2);
    EXPECT_EQ(mover->bestSteps.Keys(),
              (std::vector<const LevelInfo*>{Assets::Load<LevelInfo>("Levels/Level_02"),
                                             Assets::Load<LevelInfo>("Levels/Level_01")}));
    EXPECT_EQ(mover->bestSteps.At(Assets::Load<LevelInfo>("Levels/Level_01")), 3);
    Json written = SceneLoader::ObjectToJson(*scene->GetRootGameObjects()[0]);
    // Compared as text, because the order of the keys is part of what must survive.
    EXPECT_EQ(written["components"][0]["bestSteps"].dump(), R"({"Levels/Level_02":9,"Levels/Level_01":3})");
}

// Every value of a valid scene, replaced by every kind of JSON value in turn.
void ForEachMutation(const Json& node, Json& root, Json::json_pointer at,
                     const std::function<void(const Json&, const std::string&)>& visit) {
    static const Json kinds[] = {
        nullptr, true, 3, -1.5, "x", Json::array(), Json::object(), Json::array({1, 2, 3})};
    for (const Json& kind : kinds) {
        // An empty pointer means the whole document, which is not replaced itself; the walk goes
        // straight on to its members.
        if (at.empty())
            break;
        // A fresh copy for a value and kind, so that a scene has one change at a time and root
        // stays whole for the rest of the walk.
        Json mutated = root;
        mutated[at] = kind;
        visit(mutated, at.to_string() + " = " + kind.dump());
    }
    // Goes down through node, the part of root that at points to. Containers are replaced as a
    // whole above and then entered, so their parts are covered as well.
    if (node.is_object())
        for (auto it = node.begin(); it != node.end(); ++it)
            ForEachMutation(it.value(), root, at / it.key(), visit);
    else if (node.is_array())
        for (std::size_t i = 0; i < node.size(); ++i)
            ForEachMutation(node[i], root, at / i, visit);
}

TEST_F(ContentTest, AnyValueOfTheWrongKindGivesOneErrorLineOrLoadsAndNeverCrashes) {
    Json scene = Json::parse(R"({"$type": "Scene", "objects": [
        {"name": "Board", "transform": {"$type": "Panel", "position": [1, 2, 3]}, "children": [{"name": "Goal"}]},
        {"name": "Cat", "components": [{"$type": "Mover", "speed": 3, "goal": {"ref": "Board/Goal", "component": "Transform"},
                                        "level": {"asset": "Levels/Level_01"}}]},
        {"prefab": "Prefabs/Pawn", "name": "Pawn", "overrides": [{"component": "Mover", "fields": {"speed": 2}}]}]})");
    int loaded = 0;
    int refused = 0;
    ForEachMutation(scene, scene, Json::json_pointer(), [&](const Json& mutated, const std::string& what) {
        world.ClearLog();
        Scene* s = world.LoadSceneJson(mutated.dump(), "Mutated");
        auto errors = world.Errors();
        if (s) {
            ++loaded;
            EXPECT_TRUE(errors.empty()) << what;
        } else {
            ++refused;
            EXPECT_EQ(errors.size(), 1u) << what;
            if (!errors.empty()) {
                EXPECT_EQ(errors[0].rfind("Mutated.json: ", 0), 0u) << what << ": " << errors[0];
            }
        }
    });
    // Without these counts a walk that visited nothing, or a loader that refused everything, would
    // pass.
    EXPECT_GT(refused, 100);
    EXPECT_GT(loaded, 0);
}

TEST_F(ContentTest, BrokenSceneBuildsNothingAndLoadsNothing) {
    std::size_t scenes = world.LoadedScenes().size();
    // Good comes first and is valid, but one bad object refuses the whole scene, and the count of
    // loaded scenes stays the same.
    EXPECT_NE(SceneError(R"([{"name": "Good"}, {"name": "Bad", "components": [{"$type": "Nope"}]}])"), "");
    EXPECT_EQ(world.LoadedScenes().size(), scenes);
}

// `depth` objects, each the only child of the one before; `innermost` is the last one's JSON.
std::string ObjectChain(int depth, const std::string& innermost = R"({"name": "N"})") {
    // The two loops run depth - 1 times to open and to close the wrappers, so ObjectChain(3) is N
    // holding N holding the innermost, and a depth of 1 is the innermost alone.
    std::string text;
    for (int i = 1; i < depth; ++i)
        text += R"({"name": "N", "children": [)";
    text += innermost;
    for (int i = 1; i < depth; ++i)
        text += "]}";
    return text;
}

// Prefabs/<folder>/P0 .. P<count-1>. P<k> places P<k-1> under its root (`twoLevels`: under a child of its
// root), so P<k> is k + 1 (2k + 1) levels deep.
void WritePrefabChain(const std::string& folder, int count, bool twoLevels) {
    for (int k = 0; k < count; ++k) {
        // For k = 0 this names P-1, which is not written; the text is dropped below because P0
        // gets no children.
        std::string inner = R"({"prefab": "Prefabs/)" + folder + "/P" + std::to_string(k - 1) + R"("})";
        if (twoLevels)
            inner = R"({"name": "Step", "children": [)" + inner + "]}";
        std::string children = k == 0 ? "" : R"(, "children": [)" + inner + "]";
        ContentTest::WriteFile("Prefabs/" + folder + "/P" + std::to_string(k) + ".json",
                               R"({"$type": "Prefab", "name": "P)" + std::to_string(k) + "\"" + children +
                                   "}");
    }
}

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST_F(ContentTest, ContentNestedBeyondItsBoundsIsOneErrorLineAndNeverOverflowsTheStack) {
    // The chains run into different bounds. P299 of Long needs 300 files, over the 256 allowed.
    // P149 of Steps needs 150 files, which is allowed, but has more than 256 levels of objects.
    // P99 of Tall has 199 levels and fits until it is placed deep in a scene.
    WritePrefabChain("Long", 300, false);
    WritePrefabChain("Steps", 150, true);
    WritePrefabChain("Tall", 100, true);
    // Levels/Chain/L0 .. L9999, each naming the one before as its next level: every load loads the next.
    for (int k = 0; k < 10000; ++k)
        WriteFile("Levels/Chain/L" + std::to_string(k) + ".json",
                  R"({"$type": "LevelInfo", "next": )" +
                      (k == 0 ? std::string("null")
                              : R"({"asset": "Levels/Chain/L)" + std::to_string(k - 1) + "\"}") +
                      "}");
    struct Case {
        std::string what;
        std::string objects;
        std::string error; // how the error line starts
    };
    // The scene object is JSON level 1, so 511 brackets reach level 512 and the next one is
    // refused: 30 characters in front plus 512 gives column 542. The file bound lets 256 files
    // through: P299 down to P44 load and P43 is refused, as L9743 is after L9999 down to L9744. In
    // Steps, P127 is 255 levels deep, and below P128 and its Step it would reach 257, so the error
    // names P128. P99 of Tall under 99 objects makes 298.
    const Case cases[] = {
        {"a scene 100,000 JSON levels deep", "[" + Repeat("[", 100000) + Repeat("]", 100000) + "]",
         "Case.json: JSON nests deeper than 512 levels at line 1, column 542"},
        // One file cannot hold more than 255 levels of objects: the JSON bound stops it first.
        {"an object tree 20,000 levels deep", "[" + ObjectChain(20000) + "]",
         "Case.json: JSON nests deeper than 512 levels"},
        {"prefabs placing prefabs 300 files deep", R"([{"prefab": "Prefabs/Long/P299"}])",
         "Prefabs/Long/P43.json: assets and prefabs nest more than 256 files deep"},
        {"prefabs placing prefabs 301 levels deep", R"([{"prefab": "Prefabs/Steps/P149"}])",
         R"(Prefabs/Steps/P128.json: object "P128/Step/GameObject": field "prefab": objects nest deeper than 256 levels)"},
        {"a 199-level prefab placed 100 levels deep",
         "[" + ObjectChain(100, R"({"prefab": "Prefabs/Tall/P99"})") + "]",
         "Case.json: object \"" + Repeat("N/", 99) +
             R"(GameObject": field "prefab": objects nest deeper than 256 levels)"},
        {"assets loading assets 10,000 files deep",
         R"([{"name": "A", "components": [{"$type": "Mover", "level": {"asset": "Levels/Chain/L9999"}}]}])",
         "Levels/Chain/L9743.json: assets and prefabs nest more than 256 files deep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string line = SceneError(c.objects);
        EXPECT_EQ(line.rfind(c.error, 0), 0u) << line.substr(0, 400);
    }
}

TEST_F(ContentTest, ObjectsNestedUpToTheBoundLoadThroughFilesAndPrefabs) {
    WritePrefabChain("Fits", 100, true);
    // 57 levels in the scene above a prefab 199 levels deep: 256 in all; and 255 in one file alone.
    struct Case {
        std::string objects;
        int depth;
    };
    // The entry that places a prefab becomes the prefab's root and is not a level of its own: 57
    // objects above it plus 199 make 256. An object takes two JSON levels, itself and its list of
    // children, so the 255th sits at 2 * 255 + 1 = 511 and a 256th would pass the 512 limit.
    for (const Case& c : {Case{"[" + ObjectChain(58, R"({"prefab": "Prefabs/Fits/P99"})") + "]", 256},
                          Case{"[" + ObjectChain(255) + "]", 255}}) {
        world.ClearLog();
        Scene* scene = world.LoadSceneJson(R"({"objects": )" + c.objects + "}", "Deep");
        ASSERT_NE(scene, nullptr) << world.Errors().front().substr(0, 300);
        int depth = 0;
        // Walks down the first children, counting the root as 1; with one child per object this is
        // the full depth.
        for (Transform* t = scene->GetRootGameObjects()[0]->GetTransform(); t;
             t = t->ChildCount() ? t->GetChild(0) : nullptr)
            ++depth;
        EXPECT_EQ(depth, c.depth);
    }
}

} // namespace
