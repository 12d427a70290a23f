/*
 * Checks the mobile sign-in step against fake game services that can succeed, refuse, stay silent
 * or be unavailable. The tests add the singleton to a headless world and step frames until a
 * status or the time limit ends the step that InitAsync hands out. A failed sign-in shows up in
 * the error log, while the step's own result stays true so that start-up goes on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/Runtime/Module.Initialization/ObjectInitializer.h"
#include "game/Scripts/Module.Mobile.Auth/MobileAuthSingleton.h"
#include "platform/engine/GameObject.h"
#include "support/FakeGameServices.h"
#include "support/HeadlessWorld.h"

namespace {

using Brasko::Module::Initialization::ObjectInitializer;
using Services::SignInStatus;
using Services::Testing::FakeGameServices;
using Services::Testing::ScopedFakeGameServices;
using Tovrin::Module::Mobile::Auth::MobileAuthSingleton;
using Reply = FakeGameServices::SignInReply;

class MobileAuthTest : public ::testing::Test {
protected:
    MobileAuthSingleton* AddAuth() {
        return Engine::GameObject::Create("Auth")->AddComponent<MobileAuthSingleton>();
    }

    // Declared before the world so that it is destroyed after it: the singletons in the world
    // still find the fake services while they are torn down.
    ScopedFakeGameServices services;
    Engine::Testing::HeadlessWorld world;
};

TEST_F(MobileAuthTest, TheStartUpStepEndsWithTheFirstStatusAndIsAlwaysTrue) {
    struct Case {
        const char* name;
        bool available;
        Reply reply;
        int requests;
        bool signedIn;
        std::optional<std::string> errorLine;
    };
    // With unavailable services no request is made, so the reply in that row is never used and no
    // error is logged. A refusal logs the fixed prefix followed by the message from the services.
    const std::vector<Case> cases = {
        {"unavailable", false, Reply::Succeed, 0, false, std::nullopt},
        {"signed in", true, Reply::Succeed, 1, true, std::nullopt},
        {"refused", true, Reply::Fail, 1, false, "Failed login with error : sign-in refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One fake serves all rows, so its state is reset each time. Without this the third row
        // would start signed in and count 2 requests instead of 1.
        services->available = c.available;
        services->signedIn = false;
        services->signInReply = c.reply;
        services->signInRequests = 0;
        world.ClearLog();
        auto* auth = AddAuth();
        // The initializer may ask before the singleton has started.
        auto step = auth->InitAsync();
        EXPECT_FALSE(step.IsCompleted());

        world.StepFrames(1);

        ASSERT_TRUE(step.IsCompleted());
        EXPECT_TRUE(step.Result());
        EXPECT_TRUE(auth->IsInitialized());
        EXPECT_EQ(services->signInRequests, c.requests);
        EXPECT_EQ(services->IsSignedIn(), c.signedIn);
        if (c.errorLine)
            EXPECT_TRUE(world.Logged(Engine::LogLevel::Error, *c.errorLine));
        else
            EXPECT_TRUE(world.Errors().empty());
        // The singleton goes before the next row adds its own, so two never live side by side.
        Engine::DestroyImmediate(auth->GetGameObject());
    }
}

TEST_F(MobileAuthTest, AStatusThatArrivesLaterEndsTheWaitOnThatFrame) {
    services->signInReply = Reply::Silent;
    auto* auth = AddAuth();
    world.StepFrames(1);
    auto step = auth->InitAsync();
    world.StepFrames(30);
    EXPECT_FALSE(step.IsCompleted());

    // The emitted status does not complete the step by itself here; the test steps one more frame
    // before it looks at the result.
    services->EmitStatus(SignInStatus::Failed, std::string("network down"));
    world.StepFrames(1);

    ASSERT_TRUE(step.IsCompleted());
    EXPECT_TRUE(step.Result());
    EXPECT_TRUE(world.Logged(Engine::LogLevel::Error, "Failed login with error : network down"));
}

TEST_F(MobileAuthTest, SilentServicesEndTheWaitAfterTenSecondsAsAFailedSignIn) {
    services->signInReply = Reply::Silent;
    auto* auth = AddAuth();
    auto step = auth->InitAsync();

    // The two steps bracket the ten-second limit: at 9.5 seconds the wait is still open and
    // nothing is logged, at 10.5 it has ended. No status ever came, so the error line has nothing
    // after its prefix, and the request count of 1 shows that the timeout does not ask again.
    world.StepSeconds(9.5);
    EXPECT_FALSE(step.IsCompleted());
    EXPECT_TRUE(world.Errors().empty());

    world.StepSeconds(1.0);
    ASSERT_TRUE(step.IsCompleted());
    EXPECT_TRUE(step.Result());
    EXPECT_TRUE(world.Logged(Engine::LogLevel::Error, "Failed login with error : "));
    EXPECT_EQ(services->signInRequests, 1);
}

TEST_F(MobileAuthTest, AFailedSignInStillGivesASuccessfulStartUp) {
    services->signInReply = Reply::Fail;
    auto* initializer = Engine::GameObject::Create("Initializer");
    AddAuth();
    auto* init = initializer->AddComponent<ObjectInitializer>();
    init->loadScnAfterInit = false;
    world.StepFrames(2);
    EXPECT_EQ(init->InitState(), ObjectInitializer::State::Success);
}

TEST_F(MobileAuthTest, ADestroyedSingletonNoLongerListensToTheServices) {
    services->signInReply = Reply::Silent;
    auto* auth = AddAuth();
    world.StepFrames(1);
    Engine::DestroyImmediate(auth->GetGameObject());
    world.ClearLog();

    services->EmitStatus(SignInStatus::Failed, std::string("late"));

    EXPECT_FALSE(world.Logged("late"));
    // The quiet log alone could also mean a handler that ignores the status; a count of zero shows
    // that the subscription itself is gone.
    EXPECT_EQ(services->StatusChanged().Count(), 0u);
}

} // namespace
