/*
 * Checks how a per-type singleton registration follows its component: waking sets it, a later
 * waker replaces it, and destroying the object leaves it set but unavailable until Initialize
 * clears it. The registration is static, so it outlives a HeadlessWorld, and a test that needs an
 * empty start has to call Initialize or rely on the startup hook. The keep-alive flag is tried
 * both from code and from scene JSON.
 */
#include "framework/Runtime/Core/MonoSingleton.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

namespace {

class ProbeSingleton : public Brasko::Core::MonoSingleton<ProbeSingleton> {};
class ResetSingleton : public Brasko::Core::MonoSingleton<ResetSingleton> {};

// The static hook resets before any scene loads, whatever a previous run left registered.
[[maybe_unused]] const bool ResetAtStartupRegistered = ResetSingleton::ResetAtStartup();

// The object is switched off before the component is added, so waking waits for the last SetActive
// and already sees the chosen dontDestroyOnLoad value. Adding to an active object would wake the
// component first.
ProbeSingleton* MakeSingleton(const char* name, bool keepAlive = false) {
    auto* go = Engine::GameObject::Create(name);
    go->SetActive(false);
    auto* s = go->AddComponent<ProbeSingleton>();
    s->dontDestroyOnLoad = keepAlive;
    go->SetActive(true);
    return s;
}

} // namespace

// Lets scene JSON name this type in "$type", which SceneDataSetsTheKeepAliveFlag depends on.
ENGINE_REGISTER(ProbeSingleton);

TEST(MonoSingleton, TheLastToWakeIsTheInstanceAndTheOtherRunsOnUnregistered) {
    Engine::Testing::HeadlessWorld world;
    // Clears a registration that an earlier test in the same process may have left behind.
    ProbeSingleton::Initialize();
    EXPECT_FALSE(ProbeSingleton::Instance().WasSet());
    auto* first = MakeSingleton("First");
    EXPECT_EQ(ProbeSingleton::Instance().Get(), first);
    auto* second = MakeSingleton("Second");
    EXPECT_EQ(ProbeSingleton::Instance().Get(), second);
    EXPECT_TRUE(first->IsAlive()) << "nothing destroys the duplicate";
}

TEST(MonoSingleton, ADestroyedInstanceIsStillSetButNotAvailable) {
    Engine::Testing::HeadlessWorld world;
    auto* s = MakeSingleton("Single");
    ProbeSingleton* found = nullptr;
    EXPECT_TRUE(ProbeSingleton::TryGetInstance(found));
    EXPECT_EQ(found, s);

    Engine::DestroyImmediate(s->GetGameObject());
    EXPECT_TRUE(ProbeSingleton::Instance().WasSet());
    EXPECT_FALSE(ProbeSingleton::TryGetInstance(found));
    EXPECT_EQ(found, nullptr);

    ProbeSingleton::Initialize();
    EXPECT_FALSE(ProbeSingleton::Instance().WasSet());
}

TEST(MonoSingleton, TheKeepAliveFlagSurvivesASingleSceneLoad) {
    Engine::Testing::HeadlessWorld world;
    world.AddSceneSource("Next", R"({"$type": "Scene", "objects": [{"name": "Other"}]})");
    auto* kept = MakeSingleton("Kept", true);
    auto* gone = MakeSingleton("Gone", false);
    // Refs turn false once their object is destroyed, whereas the raw pointer to the lost
    // singleton could not be examined after the load.
    Engine::Ref<ProbeSingleton> keptRef(kept), goneRef(gone);
    Engine::SceneManager::LoadScene("Next");
    world.StepFrames(2);
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(goneRef);
}

TEST(MonoSingleton, SceneDataSetsTheKeepAliveFlag) {
    Engine::Testing::HeadlessWorld world;
    world.LoadSceneJson(R"({"$type": "Scene", "objects": [
        {"name": "S", "components": [{"$type": "ProbeSingleton", "dontDestroyOnLoad": true}]}]})",
                        "WithSingleton");
    ProbeSingleton* s = nullptr;
    ASSERT_TRUE(ProbeSingleton::TryGetInstance(s));
    EXPECT_TRUE(s->dontDestroyOnLoad);
}

TEST(MonoSingleton, TheStartupHookResetsTheInstanceOfAnEarlierRun) {
    {
        Engine::Testing::HeadlessWorld world;
        auto* go = Engine::GameObject::Create("R");
        go->AddComponent<ResetSingleton>();
        // Made to look like a stale registration that outlived its run.
        EXPECT_TRUE(ResetSingleton::Instance().WasSet());
    }
    Engine::Testing::HeadlessWorld world;
    // No Initialize call stands between the two checks, so the cleared state comes from starting
    // the second world.
    EXPECT_FALSE(ResetSingleton::Instance().WasSet());
}
