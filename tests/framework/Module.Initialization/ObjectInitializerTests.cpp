/*
 * Runs ObjectInitializer against a start-up scene built in code and checks the order of its
 * phases: plain inits, asynchronous inits, late inits, then the load of the target scene. The test
 * behaviours write their calls into one shared list, which the tests compare or count. Rig
 * collects objects with Add, wakes them in Start with the initializer last, and advances frames in
 * Step while noting the last state seen. A failed start-up is read from the start-up error option,
 * the quit request and the log, not from an exception reaching the test.
 */
#include "framework/Runtime/Module.Initialization/Base/IAsyncInitRequired.h"
#include "framework/Runtime/Module.Initialization/Base/IInitRequired.h"
#include "framework/Runtime/Module.Initialization/Base/ILateInitRequired.h"
#include "framework/Runtime/Module.Initialization/ObjectInitializer.h"

#include "platform/engine/Application.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/Awaiters.h"
#include "support/HeadlessWorld.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

using Brasko::Module::Initialization::ObjectInitializer;
using namespace Brasko::Module::Initialization::Base;

namespace {

// One list for the whole process, created on first use. It outlives each world, so Rig's
// constructor empties it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class SyncInit : public Engine::Behaviour, public IInitRequired {
public:
    std::string label = "sync";
    void Init() override { Calls().push_back("init:" + label); }
};

// True and False both finish and differ only in the returned value. Throw fails before the wait,
// FaultLater after it.
enum class Outcome { True, False, Throw, FaultLater };

class AsyncInit : public Engine::Behaviour, public IAsyncInitRequired {
public:
    std::string label = "async";
    Outcome outcome = Outcome::True;
    // Length of the wait. Tests that need start-up to be still pending after Start set it above 0.
    int frames = 0;
    Tasks::Task<bool> InitAsync() override {
        Calls().push_back("async:" + label);
        if (outcome == Outcome::Throw)
            throw std::runtime_error("broken " + label);
        co_await Tasks::Frames(frames);
        if (outcome == Outcome::FaultLater)
            throw std::runtime_error("failed later " + label);
        // Reached only when the wait ended without a fault; the entry made before the wait shows
        // merely that the init was started.
        Calls().push_back("async-done:" + label);
        co_return outcome == Outcome::True;
    }
};

class LateInit : public Engine::Behaviour, public ILateInitRequired {
public:
    std::string label = "late";
    int priority = 0;
    bool throws = false;
    int Priority() const override { return priority; }
    void Init() override {
        // Recorded before the throw, so a failing late init still shows up in the list.
        Calls().push_back("late:" + label);
        if (throws)
            throw std::runtime_error("late failure " + label);
    }
};

// Implements none of the init interfaces, so the initializer has a behaviour to visit with nothing
// to run.
class Plain : public Engine::Behaviour {};

// A start-up scene built in code: the objects wake as they are activated, the initializer last.
class Rig {
public:
    // Clears what survives from an earlier Rig: the call list and the command-line options, where
    // the start-up error is kept. Without this, a case in a loop could read the error of the case
    // before it.
    Rig() {
        Calls().clear();
        Engine::CommandLine::Clear();
        world.AddSceneSource("Target", R"({"$type": "Scene", "objects": [{"name": "Arrived"}]})");
    }

    // The object is made inactive before the component is added, which holds back its wake. The
    // caller can therefore set fields, or add more components, until Start activates it.
    template <class T> T* Add(const char* name, bool active = true) {
        auto* go = Engine::GameObject::Create(name);
        go->SetActive(false);
        auto* c = go->AddComponent<T>();
        pending.push_back({go, active});
        return c;
    }
    ObjectInitializer* Start(bool loadScene = true) {
        // Activates in the order of the Add calls. Objects added as inactive stay so.
        for (auto& [go, active] : pending)
            go->SetActive(active);
        auto* go = Engine::GameObject::Create("Initializer");
        go->SetActive(false);
        auto* init = go->AddComponent<ObjectInitializer>();
        init->targetScene = "Target";
        init->loadScnAfterInit = loadScene;
        // The fields above must be set by now: this activation wakes the initializer, which runs
        // the plain inits and starts the asynchronous ones. With nothing to wait for, the late
        // inits run inside this call too.
        go->SetActive(true);
        live = Engine::Ref<ObjectInitializer>(init);
        seen = init->InitState();
        return init;
    }
    /// Steps frames, noting the initializer's state while it lives (it goes with its scene).
    void Step(int frames) {
        // One frame at a time, because the state can only be read while the initializer lives. A
        // single jump of 6 frames could pass both the recording of the state and the scene change
        // that removes the object.
        for (int i = 0; i < frames; ++i) {
            world.StepFrames(1);
            if (live)
                seen = live->InitState();
        }
    }
    ObjectInitializer::State Seen() const { return seen; }
    bool InTarget() const {
        auto* s = Engine::SceneManager::ActiveScene();
        return s != nullptr && s->Name() == "Target";
    }
    // Static because the option belongs to the process, not to the world: it can still be read
    // after a Rig is gone. Empty means no error was reported.
    static std::string StartupError() {
        return Engine::CommandLine::GetOr(std::string(ObjectInitializer::StartupErrorOption), "");
    }
    // Matches whole entries, so "async:A" does not count "async-done:A".
    static int Count(const std::string& call) {
        return static_cast<int>(std::count(Calls().begin(), Calls().end(), call));
    }

    // Declared first, so it is built before the other members and destroyed after them, including
    // the reference in live.
    Engine::Testing::HeadlessWorld world;
    std::vector<std::pair<Engine::GameObject*, bool>> pending;
    Engine::Ref<ObjectInitializer> live;
    ObjectInitializer::State seen = ObjectInitializer::State::None;
};

} // namespace

TEST(ObjectInitializer, WithoutAsyncStepsEverythingRunsInsideTheWake) {
    Rig rig;
    rig.Add<SyncInit>("Sync");
    rig.Add<LateInit>("Late");
    auto* init = rig.Start();
    EXPECT_EQ(init->InitState(), ObjectInitializer::State::Success);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"init:sync", "late:late"}));
    // The state is read through init before this step, since the scene change takes the
    // initializer with it.
    rig.Step(1);
    EXPECT_TRUE(rig.InTarget());
}

// The outcomes of the asynchronous phase, and what runs after each. A start-up that ends in an error
// cannot go on, so the program is asked to quit with the error instead of waiting for ever.
TEST(ObjectInitializer, AsyncOutcomesDecideTheStateAndWhatRunsAfter) {
    struct Case {
        const char* name;
        Outcome second;
        ObjectInitializer::State state;
        bool lateAndLoad;
        const char* error;
    };
    // A false result is no error: the state becomes Failed, yet the late inits and the load go
    // ahead. An exception stops both and leaves the state at None, whether it comes at once or
    // after the wait.
    const Case cases[] = {
        {"all true", Outcome::True, ObjectInitializer::State::Success, true, ""},
        {"one false", Outcome::False, ObjectInitializer::State::Failed, true, ""},
        {"one throwing at once", Outcome::Throw, ObjectInitializer::State::None, false, "broken B"},
        {"one faulting later", Outcome::FaultLater, ObjectInitializer::State::None, false, "failed later B"},
    };
    for (const auto& c : cases) {
        Rig rig;
        auto* a = rig.Add<AsyncInit>("A");
        a->label = "A";
        a->frames = 3;
        auto* b = rig.Add<AsyncInit>("B");
        b->label = "B";
        b->outcome = c.second;
        // B settles after 1 frame while A still waits until its third, so B's outcome arrives with
        // another init unfinished. The 6 frames stepped below outlast both.
        b->frames = 1;
        rig.Add<LateInit>("Late");
        auto* init = rig.Start();
        EXPECT_EQ(init->InitState(), ObjectInitializer::State::None)
            << c.name << ": not recorded before the wait";
        EXPECT_EQ(Rig::Count("async:A") + Rig::Count("async:B"), 2) << c.name << ": both started in the wake";
        rig.Step(6);

        EXPECT_EQ(rig.Seen(), c.state) << c.name;
        EXPECT_EQ(Rig::Count("late:late"), c.lateAndLoad ? 1 : 0) << c.name;
        EXPECT_EQ(rig.InTarget(), c.lateAndLoad) << c.name;
        EXPECT_EQ(Rig::StartupError(), c.error) << c.name;
        EXPECT_EQ(Engine::Application::QuitRequested(), !c.lateAndLoad) << c.name;
        if (!c.lateAndLoad) {
            // The log line carries a prefix; the option holds the bare message.
            EXPECT_TRUE(rig.world.Logged(Engine::LogLevel::Error, std::string("Start-up failed: ") + c.error))
                << c.name;
        }
    }
}

// Start-up is bound to the initializer's object. When that object goes during the asynchronous wait the
// routine ends there, and the game could only wait for ever after it: that end is a failure too.
TEST(ObjectInitializer, ItsObjectGoingDuringTheAsyncWaitFailsStartUp) {
    const std::string error = "the initializer's object was destroyed before start-up finished";
    struct Case {
        const char* name;
        void (*remove)(ObjectInitializer*);
    };
    // Three ways for the object to go. The last ignores its argument and removes the initializer
    // by replacing its scene.
    const Case cases[] = {
        {"destroyed", [](ObjectInitializer* init) { Engine::Destroy(init->GetGameObject()); }},
        {"destroyed at once",
         [](ObjectInitializer* init) { Engine::DestroyImmediate(init->GetGameObject()); }},
        {"its scene replaced",
         [](ObjectInitializer*) { Engine::SceneManager::LoadScene("Other", Engine::LoadSceneMode::Single); }},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.world.AddSceneSource("Other", R"({"$type": "Scene", "objects": [{"name": "Elsewhere"}]})");
        // The waiting init survives scene loads, so that only the initializer goes.
        auto* async = rig.Add<AsyncInit>("Async");
        // Removal comes after 1 frame of the 4. The 6 frames stepped afterwards would be enough
        // for the wait to end, so a late count of 0 shows that the routine stopped, not that it
        // was slow.
        async->frames = 4;
        Engine::DontDestroyOnLoad(async->GetGameObject());
        rig.Add<LateInit>("Late");
        auto* init = rig.Start();
        rig.Step(1);
        c.remove(init);
        rig.Step(6);

        EXPECT_EQ(Rig::Count("late:late"), 0) << c.name;
        EXPECT_FALSE(rig.InTarget()) << c.name;
        EXPECT_EQ(Rig::StartupError(), error) << c.name;
        EXPECT_TRUE(Engine::Application::QuitRequested()) << c.name;
        EXPECT_TRUE(rig.world.Logged(Engine::LogLevel::Error, "Start-up failed: " + error)) << c.name;
    }
}

// The end of the world is not a start-up failure: it takes a waiting start-up with it silently.
TEST(ObjectInitializer, TheWorldEndingDuringTheWaitReportsNothing) {
    {
        Rig rig;
        rig.Add<AsyncInit>("Async")->frames = 4;
        rig.Start();
        // Leaving the block destroys the world with 1 of the 4 frames stepped, while the init is
        // still waiting.
        rig.Step(1);
    }
    EXPECT_EQ(Rig::StartupError(), "");
}

TEST(ObjectInitializer, LateInitsRunHighestPriorityFirstAndAFailureStopsTheRest) {
    {
        Rig rig;
        // Added as 0, 100, -5, so the expected order 100, 0, -5 matches neither the order of
        // adding nor ascending priority.
        for (auto [name, priority] :
             {std::pair{"zero", 0}, std::pair{"hundred", 100}, std::pair{"minus", -5}}) {
            auto* late = rig.Add<LateInit>(name);
            late->label = name;
            late->priority = priority;
        }
        rig.Start();
        EXPECT_EQ(Calls(), (std::vector<std::string>{"late:hundred", "late:zero", "late:minus"}));
    }
    Rig rig;
    auto* first = rig.Add<LateInit>("First");
    first->label = "first";
    first->priority = 100;
    first->throws = true;
    // Its default priority of 0 places it after the failing one at 100. Had it run, "late:late"
    // would be in the list.
    rig.Add<LateInit>("Second");
    rig.Start();
    rig.Step(2);
    // Success is recorded once the asynchronous phase is over and before the late inits, so a late
    // failure shows in the error option and the absent load, not in the state.
    EXPECT_EQ(rig.Seen(), ObjectInitializer::State::Success) << "the recorded state stays";
    EXPECT_EQ(Calls(), (std::vector<std::string>{"late:first"}));
    EXPECT_FALSE(rig.InTarget());
    EXPECT_EQ(Rig::StartupError(), "late failure first");
}

TEST(ObjectInitializer, InactiveObjectsAreLeftOutAndEachBehaviourIsAVisit) {
    Rig rig;
    auto* hidden = rig.Add<SyncInit>("Hidden", false);
    hidden->label = "hidden";
    rig.Add<LateInit>("HiddenLate", false)->label = "hidden-late";
    // One object with an initializer of each kind plus a plain behaviour: three behaviours, three visits.
    auto* crowded = rig.Add<SyncInit>("Crowded");
    crowded->label = "crowded";
    auto* go = crowded->GetGameObject();
    // The object is still inactive here, so these two wake together with the first component in
    // Start.
    go->AddComponent<AsyncInit>()->label = "crowded";
    go->AddComponent<LateInit>()->label = "crowded";
    rig.Start();
    rig.Step(2);

    EXPECT_EQ(Rig::Count("init:hidden") + Rig::Count("late:hidden-late"), 0);
    // Each visit runs the inits found on the whole object, not just the visited behaviour: 3
    // behaviours give 3 calls of each kind. An init that shares its object with other behaviours
    // must tolerate being repeated.
    EXPECT_EQ(Rig::Count("init:crowded"), 3);
    EXPECT_EQ(Rig::Count("async:crowded"), 3);
    EXPECT_EQ(Rig::Count("late:crowded"), 3);
}

TEST(ObjectInitializer, WithoutTheSceneLoadTheFirstSceneStays) {
    Rig rig;
    rig.Add<Plain>("Other");
    // Passing false turns off the load, so the initializer's scene stays and its state can be read
    // to the end. With only a plain behaviour to visit, start-up still counts as Success.
    rig.Start(false);
    rig.Step(3);
    EXPECT_EQ(rig.Seen(), ObjectInitializer::State::Success);
    EXPECT_FALSE(rig.InTarget());
    EXPECT_FALSE(Engine::Application::QuitRequested());
}
