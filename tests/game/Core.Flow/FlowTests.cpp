/*
 * Drives the start-up, shared-event and title components in a headless world and checks what they
 * have done after a given time or number of frames. Each test builds objects, fills in their
 * public fields and then steps the world, watching scene loads through the SceneLoaded event.
 * Objects whose component acts as soon as it wakes are kept inactive until the fields are set.
 * Shared events and variables are created before the world, so they outlive the components that
 * are handed raw pointers to them.
 */
#include "framework/Runtime/Module.Initialization/Base/IAsyncInitRequired.h"
#include "framework/Runtime/Module.Initialization/ObjectInitializer.h"
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "game/Scripts/Core.Flow/InitFlowHandler.h"
#include "game/Scripts/Core.Flow/SharedEventInitializer.h"
#include "game/Scripts/Core.Flow/TitleFlowHandler.h"
#include "game/Scripts/Module.Platform/PlatformSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/Awaiters.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

using Brasko::Module::Initialization::ObjectInitializer;
using Tovrin::Core::Flow::InitFlowHandler;
using Tovrin::Core::Flow::SharedEventInitializer;
using Tovrin::Core::Flow::TitleFlowHandler;
using Tovrin::Module::Platform::PlatformSingleton;
using Tovrin::Module::UI::Popup::Data::PlatformFlag;

namespace {

// Start-up that takes a set time and ends as told.
class TimedInit : public Engine::Behaviour, public Brasko::Module::Initialization::Base::IAsyncInitRequired {
public:
    float seconds = 0.0f;
    bool succeeds = true;
    // The wait length is read when the coroutine body starts and the result only after the wait,
    // so seconds has to be set before the initializer begins its work.
    Tasks::Task<bool> InitAsync() override {
        co_await Tasks::Delay(seconds);
        co_return succeeds;
    }
};

} // namespace

ENGINE_REGISTER_AS(TimedInit, "FlowTests_TimedInit");

TEST(InitFlowHandler, TheLogoLeavesAfterBothDelaysAndNotBeforeStartUpHasEnded) {
    struct Case {
        float startup;
        bool succeeds;
        // Bounds on the unscaled clock, in seconds. The 0.2 s between them leaves room for whole
        // frames. They are compared with absolute times, so the test relies on each new world
        // starting its clock near zero.
        double earliest, latest;
    };
    // initDelay 1 and waitDelay 2: no earlier than 3 s; a 5 s start-up holds it until then; a failed one
    // leads on as well.
    for (Case c : {Case{0.5f, true, 3.0, 3.2}, Case{5.0f, true, 5.0, 5.2}, Case{0.5f, false, 3.0, 3.2}}) {
        Engine::Testing::HeadlessWorld world;
        auto* slow = Engine::GameObject::Create("Slow")->AddComponent<TimedInit>();
        slow->seconds = c.startup;
        slow->succeeds = c.succeeds;
        auto* initGo = Engine::GameObject::Create("Initializer");
        // Kept inactive so that start-up cannot begin before the settings below and the flow
        // handler that refers to this initializer are in place.
        initGo->SetActive(false);
        auto* init = initGo->AddComponent<ObjectInitializer>();
        // The load being timed has to come from the flow handler's titleScn, not from the
        // initializer itself.
        init->loadScnAfterInit = false;
        auto* flow = Engine::GameObject::Create("Flow")->AddComponent<InitFlowHandler>();
        flow->initializer = Engine::Ref<ObjectInitializer>(init);
        flow->initDelay = 1.0f;
        flow->waitDelay = 2.0f;
        flow->titleScn = "Demo_Toast";
        initGo->SetActive(true);
        // Stays empty until the first matching load; the check in the listener keeps a later load
        // from overwriting that time.
        std::optional<double> loadedAt;
        auto sub = Engine::SceneManager::SceneLoaded().Add([&](Engine::Scene* s, Engine::LoadSceneMode) {
            if (!loadedAt && s->Name() == "Demo_Toast")
                loadedAt = Engine::Time::UnscaledTime();
        });
        // The cap of 512 steps turns a logo that never leaves into a failure instead of an endless
        // loop.
        ASSERT_TRUE(world.StepUntil([&] { return loadedAt.has_value(); }, 64 * 8)) << c.startup;
        EXPECT_GE(*loadedAt, c.earliest) << c.startup << " " << c.succeeds;
        EXPECT_LE(*loadedAt, c.latest) << c.startup << " " << c.succeeds;
    }
}

TEST(SharedEventInitializer, RaisesItsEventsOnWakeAndSeedsTheEntityStateOnStart) {
    auto a = std::make_unique<Shared::VoidEvent>();
    auto b = std::make_unique<Shared::VoidEvent>();
    auto state = std::make_unique<Shared::StringEvent>();
    Engine::Testing::HeadlessWorld world;
    std::vector<std::string> log;
    auto s1 = a->AddListener([&] { log.push_back("a"); });
    auto s2 = b->AddListener([&] { log.push_back("b"); });
    auto s3 = state->AddListener([&](const std::string& t) { log.push_back("state " + t); });
    auto* go = Engine::GameObject::Create("Events");
    go->SetActive(false);
    auto* e = go->AddComponent<SharedEventInitializer>();
    // The null entry sits between two real ones, so the log shows both that it is skipped and that
    // the events after it are still raised.
    e->events = {a.get(), nullptr, b.get()};
    e->onEntityStateChange = state.get();
    go->SetActive(true);
    // No frame has been stepped yet, so both entries come from the activation itself, and the
    // entity state has not been raised.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    world.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "state {}"}));
}

TEST(TitleFlowHandler, TheLastOverlappingLabelEntryDecides) {
    struct Case {
        std::vector<std::pair<PlatformFlag, std::string>> table;
        std::string expected;
    };
    // In the first table B and C both contain Android, and C wins because it comes later. In the
    // second neither Windows nor IOS overlaps the platform reported here, so the label keeps the
    // key it was given.
    const Case cases[] = {
        {{{PlatformFlag::Windows | PlatformFlag::MacOS | PlatformFlag::Linux, "A"},
          {PlatformFlag::Android | PlatformFlag::IOS, "B"},
          {PlatformFlag::Android, "C"}},
         "C"},
        {{{PlatformFlag::Windows, "A"}, {PlatformFlag::IOS, "B"}}, "Authored"},
    };
    for (const Case& c : cases) {
        Engine::Testing::HeadlessWorld world;
        // Set up before the first frame, because the title picks its label key during that frame.
        Engine::GameObject::Create("Platform")->AddComponent<PlatformSingleton>()->Init();
        auto* labelGo = Engine::GameObject::Create("Label");
        auto* label = labelGo->AddComponent<Brasko::Module::Localization::Helper::LocalizedLabel>();
        label->key = "Authored";
        auto* t = Engine::GameObject::Create("Title")->AddComponent<TitleFlowHandler>();
        t->localizedLabel = Engine::Ref<Brasko::Module::Localization::Helper::LocalizedLabel>(label);
        for (const auto& [mask, key] : c.table)
            t->localeKey.Add(mask, key);
        world.StepFrames(1);
        EXPECT_EQ(label->key, c.expected);
    }
}

TEST(TitleFlowHandler, WithoutATransitionTheStartButtonUnlocksAndOnlyTheFirstPressCounts) {
    auto paused = std::make_unique<Shared::BoolVariable>();
    Engine::Testing::HeadlessWorld world;
    auto* t = Engine::GameObject::Create("Title")->AddComponent<TitleFlowHandler>();
    t->isPausedByUI = paused.get();
    t->duredeHouseScn = "Demo_Toast";
    EXPECT_TRUE(t->IsLocked());
    world.StepFrames(2);
    ASSERT_FALSE(t->IsLocked()) << "no transition singleton: the entrance unlocks at once";

    paused->SetValue(true);
    // A refused press must leave the title unlocked; if it took the lock, the accepted press
    // further down would do nothing.
    t->OnClickStart();
    EXPECT_FALSE(t->IsLocked()) << "a press under an open popup is refused";
    paused->SetValue(false);

    int loads = 0;
    auto sub = Engine::SceneManager::SceneLoaded().Add([&](Engine::Scene* s, Engine::LoadSceneMode) {
        if (s->Name() == "Demo_Toast")
            ++loads;
    });
    // The accepted press locks at once, before any frame runs, and that lock is what turns away
    // the second press in the same frame.
    t->OnClickStart();
    EXPECT_TRUE(t->IsLocked());
    t->OnClickStart();
    // Enough frames for a wrongly started second load to show up in the count as well.
    world.StepFrames(3);
    EXPECT_EQ(loads, 1) << "no saved level: the house; a second press starts nothing";
}
