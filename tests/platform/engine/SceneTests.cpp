/*
 * Drives scene loading through a headless world. A test queues a load or unload through
 * SceneManager, steps frames so the request is carried out, then compares the loaded scene names,
 * the logged errors and the operation's state. The fixture feeds three in-memory JSON scenes to
 * its world, while the content folder tests write real files to a temporary directory and point a
 * world at it. Worlds exist one at a time and the startup hook counts are shared by the whole
 * process, so those tests depend on where a world's scope begins and ends.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

// The order is that of LoadedScenes, and the tests compare whole lists, so a change in load order
// fails them as surely as a missing scene does.
std::vector<std::string> SceneNames() {
    std::vector<std::string> out;
    for (Scene* s : SceneManager::LoadedScenes())
        out.push_back(s->Name());
    return out;
}

// Root order matters: the survival test takes index 0 as the object to lose and index 1, Manager,
// as the one to keep.
constexpr const char* Title =
    R"({"$type": "Scene", "objects": [{"name": "TitleRoot"}, {"name": "Manager"}]})";
constexpr const char* House = R"({"$type": "Scene", "objects": [{"name": "HouseRoot"}]})";
// Valid JSON with an unregistered component type, so the failure comes from building the object
// and not from parsing the text.
constexpr const char* Broken =
    R"({"$type": "Scene", "objects": [{"name": "X", "components": [{"$type": "NoSuchThing"}]}]})";

// Each test gets a fresh world, which begins with one loaded scene named Test. Expected lists
// contain it until a single load replaces it.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.AddSceneSource("Title", Title);
        world.AddSceneSource("House", House);
        world.AddSceneSource("Broken", Broken);
    }
    Testing::HeadlessWorld world;
};

TEST_F(SceneTest, LoadRequestTakesEffectAtTheStartOfTheNextFrame) {
    // LoadScene only queues the request. Until a frame is stepped the operation is not done and
    // the old scene is still the loaded one.
    auto op = SceneManager::LoadScene("Title");
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Test"}));
    world.StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Succeeded());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Title"}));
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Title");
}

TEST_F(SceneTest, SingleLoadKeepsOnlyObjectsMarkedToSurvive) {
    world.LoadSceneNow("Title", LoadSceneMode::Single);
    Scene* title = SceneManager::GetSceneByName("Title");
    GameObject* manager = title->GetRootGameObjects()[1];
    GameObject* child = GameObject::Create("Child", manager);
    DontDestroyOnLoad(child); // marks the whole root
    // A Ref turns false when its object is destroyed, so it can be tested after the load. The raw
    // pointers taken above could dangle by then.
    Ref<GameObject> keptRef(manager);
    Ref<GameObject> goneRef(title->GetRootGameObjects()[0]);

    SceneManager::LoadScene("House");
    world.StepFrames(1);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(keptRef->ChildCount(), 1);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"House"}));
    // The kept root has moved to a scene of its own that LoadedScenes does not list, which is why
    // the names above show House alone.
    EXPECT_EQ(keptRef->GetScene(), world.KeptScene());
}

TEST_F(SceneTest, AdditiveLoadsJoinAndUnloadRemovesOne) {
    SceneManager::LoadScene("Title", LoadSceneMode::Additive);
    // Both requests are carried out in the same frame, in the order they were made, behind the
    // scene that was already there.
    SceneManager::LoadScene("House", LoadSceneMode::Additive);
    world.StepFrames(1);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Test", "Title", "House"}));
    Ref<GameObject> titleRoot(SceneManager::GetSceneByName("Title")->GetRootGameObjects()[0]);
    SceneManager::UnloadScene("Title");
    // Unloading is queued as well: the root lives on until the next frame starts.
    EXPECT_TRUE(titleRoot);
    world.StepFrames(1);
    EXPECT_FALSE(titleRoot);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Test", "House"}));
    // A name that leads out of the content folder is refused at the call, so the operation is
    // already done, and failed, with no frame stepped.
    auto outside = SceneManager::LoadScene("../../outside/Scene", LoadSceneMode::Additive);
    EXPECT_TRUE(outside->IsDone());
    EXPECT_FALSE(outside->Succeeded());
    EXPECT_TRUE(world.Logged(LogLevel::Error, "scene names stay inside the content folder"));
    SceneManager::UnloadScene("Nowhere");
    world.StepFrames(1);
    EXPECT_TRUE(world.Logged(LogLevel::Error, "Nowhere"));
}

TEST_F(SceneTest, BrokenSceneLogsOneLineAndLeavesTheLoadedScenesAlone) {
    world.LoadSceneNow("Title", LoadSceneMode::Single);
    // Empties the log so that the count below covers the broken load alone.
    world.ClearLog();
    auto op = SceneManager::LoadScene("Broken");
    world.StepFrames(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Succeeded());
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Title"}));
    ASSERT_EQ(world.Errors().size(), 1u);
    // The message runs from the outside in: file, object, field path with its zero-based component
    // index, then the reason. Comparing the full text holds that format in place.
    EXPECT_EQ(world.Errors()[0],
              "Broken.json: object \"X\": field \"components[0].$type\": unknown type \"NoSuchThing\"");
}

TEST_F(SceneTest, HeldLoadWaitsUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("House", LoadSceneMode::Additive);
    // Clearing the flag before any frame runs keeps the load from completing, however many frames
    // pass.
    op->allowSceneActivation = false;
    EXPECT_FALSE(world.StepUntil([&] { return op->IsDone(); }, 3));
    op->allowSceneActivation = true;
    EXPECT_TRUE(world.StepUntil([&] { return op->IsDone(); }, 3));
    // Three frames are used up waiting in vain, then one more finishes the load once it is
    // allowed: 3 + 1 = 4.
    EXPECT_EQ(world.FramesStepped(), 4);
    EXPECT_NE(SceneManager::GetSceneByName("House"), nullptr);
}

TEST_F(SceneTest, LoadedAndUnloadedSignalsReportTheScene) {
    std::vector<std::string> events;
    // The handles must be kept, since a listener ends when its subscription is destroyed. Both
    // callbacks write to the local events list.
    auto loaded =
        SceneManager::SceneLoaded().Add([&](Scene* s, LoadSceneMode) { events.push_back("+" + s->Name()); });
    auto unloaded =
        SceneManager::SceneUnloaded().Add([&](const std::string& n) { events.push_back("-" + n); });
    SceneManager::LoadScene("Title");
    world.StepFrames(1);
    loaded.Reset();
    unloaded.Reset();
    // A single load reports the old scene's unload before it reports the new scene as loaded.
    EXPECT_EQ(events, (std::vector<std::string>{"-Test", "+Title"}));
}

TEST_F(SceneTest, BuildIndicesLoadFromTheBuildList) {
    SceneManager::SetBuildList({"Title", "House"});
    // Build indices count from zero, so 1 picks House from the two names.
    SceneManager::LoadScene(1);
    world.StepFrames(1);
    EXPECT_EQ(SceneNames(), (std::vector<std::string>{"House"}));
    EXPECT_EQ(SceneManager::ActiveScene()->BuildIndex(), 1);
    // Index 2 is one past the end of a two-entry list. The error is logged but the operation stays
    // not done, unlike a refused name, whose operation finishes at once as failed.
    auto op = SceneManager::LoadScene(2);
    world.StepFrames(1);
    EXPECT_FALSE(op->IsDone());
    EXPECT_TRUE(world.Logged(LogLevel::Error, "no scene at build index 2"));
    // The list is reached through static calls, so it is emptied here and not left for later
    // tests.
    SceneManager::SetBuildList({});
}

int startupRuns = 0;
bool startupSawNoScene = false;
// Initialising this constant is what registers the hook, before main runs. The lambda captures
// nothing and writes to the globals above.
[[maybe_unused]] const bool startupRegistered = RegisterStartupHook([] {
    ++startupRuns;
    // Overwritten on every run, so it holds the answer for the latest world only.
    startupSawNoScene = SceneManager::LoadedScenes().empty();
});

TEST(StartupHookTest, RunsForEveryWorldBeforeAnySceneLoads) {
    // Worlds made by earlier tests have already raised the counter, so the test measures a
    // difference: one run for the short-lived world on the next line and one for the world after
    // it.
    int before = startupRuns;
    { Testing::HeadlessWorld world; }
    Testing::HeadlessWorld world;
    EXPECT_EQ(startupRuns, before + 2);
    EXPECT_TRUE(startupSawNoScene);
}

TEST(WorldTest, OnlyOneWorldAtATime) {
    Testing::HeadlessWorld world;
    // The constructor throws while the first world lives, and the failed attempt must leave that
    // first world current.
    EXPECT_THROW(World second, std::logic_error);
    EXPECT_EQ(World::Current(), &world);
}

TEST(WorldTest, SceneNamesFindTheContentFolderScenesByNameOrPath) {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    auto folder =
        std::filesystem::temp_directory_path() / ("tovrin-scene-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Scenes");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // world reads it.
    std::ofstream(folder / "Scenes" / "Mini.json") << R"({"$type": "Scene", "objects": [{"name": "Only"}]})";
    {
        // The inner scope ends the world before its content folder is deleted.
        Testing::HeadlessWorld world(Testing::HeadlessWorld::Options{.contentRoot = folder});
        // The bare name and the path must reach the same scene, with Path() giving the folder form
        // without the extension in both cases.
        for (const char* name : {"Mini", "Scenes/Mini"}) {
            Scene* mini = world.LoadSceneNow(name, LoadSceneMode::Single);
            ASSERT_NE(mini, nullptr) << name;
            EXPECT_EQ(mini->Name(), "Mini");
            EXPECT_EQ(mini->Path(), "Scenes/Mini");
            EXPECT_EQ(mini->RootCount(), 1);
        }
        EXPECT_EQ(world.LoadSceneNow("Missing"), nullptr);
        // A bare name is looked up under Scenes, so the message names that path and not the word
        // that was passed in.
        EXPECT_EQ(world.Errors().back(), "Scenes/Missing.json: scene file not found");
    }
    std::filesystem::remove_all(folder);
}

// Content and game code name scenes inside the content folder, as they name assets; a link inside it that
// leads out is refused too. Only the person running the program may name any scene file (--scene).
TEST(WorldTest, SceneNamesFromContentStayInsideTheContentFolderEvenThroughLinks) {
    auto base = std::filesystem::temp_directory_path() / ("tovrin-scene-links-" + std::to_string(::getpid()));
    auto folder = base / "content";
    std::filesystem::create_directories(folder / "Scenes");
    const char* scene = R"({"$type": "Scene", "objects": [{"name": "Only"}]})";
    // Outside.json really exists next to the content folder, so the failures below come from the
    // containment rule and not from a missing file.
    std::ofstream(base / "Outside.json") << scene;
    std::ofstream(folder / "Scenes" / "Inside.json") << scene;
    std::filesystem::create_symlink(base / "Outside.json", folder / "Scenes" / "Linked.json");
    std::filesystem::create_symlink(folder / "Scenes" / "Inside.json", folder / "Scenes" / "Alias.json");
    // The second entry climbs out of the folder, which the build list check further down relies
    // on.
    std::ofstream(folder / "Game.json")
        << R"({"firstScene": "Inside", "scenes": ["Inside", "../../Outside"]})";
    const std::string absolute = (base / "Outside.json").string();
    {
        Testing::HeadlessWorld world(Testing::HeadlessWorld::Options{.contentRoot = folder});
        struct Case {
            std::string name;
            std::string error;
        };
        // The first four names are refused for the name itself, quoted as given. Linked is a plain
        // name, so it is refused only once its file turns out to lie elsewhere, and the message
        // names the file.
        const Case cases[] = {
            {"../Outside", "../Outside: scene names stay inside the content folder"},
            {"Scenes/../../Outside", "Scenes/../../Outside: scene names stay inside the content folder"},
            {"../Outside.json", "../Outside.json: scene names stay inside the content folder"},
            {absolute, absolute + ": scene names stay inside the content folder"},
            {"Linked", "Scenes/Linked.json: the file lies outside the content folder"},
        };
        for (const Case& c : cases) {
            world.ClearLog();
            EXPECT_EQ(world.LoadSceneNow(c.name), nullptr) << c.name;
            // Comparing the whole list also proves that one refusal logs exactly one line.
            EXPECT_EQ(world.Errors(), std::vector<std::string>{c.error}) << c.name;
        }
        world.ClearLog();
        // The queued route must apply the same link check as the immediate load above.
        SceneManager::LoadScene("Linked", LoadSceneMode::Additive);
        world.StepFrames(1);
        EXPECT_EQ(world.Errors(),
                  std::vector<std::string>{"Scenes/Linked.json: the file lies outside the content folder"});
        world.ClearLog();
        // One bad entry voids the whole list: Inside is a valid name, yet nothing is returned. The
        // index in the message counts from zero, so scenes[1] is the second entry.
        EXPECT_TRUE(SceneManager::BuildList().empty());
        EXPECT_EQ(world.Errors(),
                  std::vector<std::string>{
                      R"(Game.json: field "scenes[1]": scene names stay inside the content folder)"});

        EXPECT_NE(world.LoadSceneNow("Alias"), nullptr) << "a link that stays inside is followed";
        // The same two names that were refused above now load, because the source argument says
        // they came from the command line.
        for (const std::string& name : {absolute, std::string("Linked")})
            EXPECT_NE(world.LoadSceneNow(name, LoadSceneMode::Additive, SceneNameSource::CommandLine),
                      nullptr)
                << name;
    }
    std::filesystem::remove_all(base);
}

} // namespace
