#include "framework/Runtime/Module.Initialization/ObjectInitializer.h"
#include "framework/Runtime/Module.Prefs/PlayerPrefsSingleton.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"

#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <set>

using Brasko::Module::Initialization::ObjectInitializer;
using Brasko::Module::Prefs::PlayerPrefsSingleton;
using Brasko::Module::SaveLoad::SaveLoadSingleton;
using Brasko::Module::SaveLoad::SaveDataHolder::SaveDataHolderBase;

// The shipped first scene, the logo: every singleton wakes before the initializer (the last root, alone on
// its object) visits them, the four holders read their files, and the title follows once the logo has shown.
TEST(FirstScene, StartsThroughTheInitializerIntoTheTitle) {
    Engine::Testing::HeadlessWorld world;
    Engine::Scene* init = world.LoadSceneNow("Logo", Engine::LoadSceneMode::Single);
    ASSERT_NE(init, nullptr) << (world.Errors().empty() ? "" : world.Errors().front());
    auto roots = init->GetRootGameObjects();
    ASSERT_FALSE(roots.empty());
    auto* initializer = roots.back()->GetComponent<ObjectInitializer>();
    ASSERT_NE(initializer, nullptr) << "the initializer sits on the last root object";
    EXPECT_EQ(roots.back()->Components().size(), 2u) << "a transform and the initializer, nothing else";

    SaveLoadSingleton* saves = nullptr;
    ASSERT_TRUE(SaveLoadSingleton::TryGetInstance(saves));
    auto holders = saves->GetComponentsInChildren<SaveDataHolderBase>();
    EXPECT_EQ(holders.size(), 4u);
    std::set<std::string> files;
    for (auto* h : holders) {
        EXPECT_TRUE(h->enableEncryption) << h->fileName;
        EXPECT_FALSE(h->fileName.empty());
        files.insert(h->fileNameHash);
    }
    EXPECT_EQ(files.size(), 4u) << "one file per holder";

    // The initializer goes with its scene; its state is read while it lives.
    Engine::Ref<ObjectInitializer> live(initializer);
    auto state = ObjectInitializer::State::None;
    world.StepUntil([&] {
        if (live)
            state = live->InitState();
        return !live;
    });
    EXPECT_EQ(state, ObjectInitializer::State::Success);
    EXPECT_FALSE(live) << "the first scene was replaced";
    ASSERT_NE(Engine::SceneManager::ActiveScene(), nullptr);
    EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), "Title");
    EXPECT_TRUE(SaveLoadSingleton::TryGetInstance(saves)) << "kept across the load";
    PlayerPrefsSingleton* prefs = nullptr;
    EXPECT_TRUE(PlayerPrefsSingleton::TryGetInstance(prefs));
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}
