/*
 * Tests the order in which the engine runs component hooks, by comparing exact journals. Recorder
 * appends "<label>.<Hook>" to the static Journal(); a test builds objects or loads a scene, steps
 * a HeadlessWorld, and reads the lines with Take(), which also empties the journal so that the
 * next comparison starts afresh. Within a frame the expected order is the Starts, then the
 * Updates, then the LateUpdates. Labels come from JSON, or for components made in code from
 * NextLabel(), which must be set before AddComponent.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The label the next Recorder made in code takes, so that hooks run by AddComponent are labelled too.
std::string& NextLabel() {
    static std::string label;
    return label;
}

// Writes "<label>.<Hook>" for every hook it gets; `throwIn` names a hook that throws instead.
class Recorder : public Behaviour {
public:
    // Takes the pending label and leaves an empty one, so that a label set for one component
    // cannot leak into the next. A label from JSON arrives later, through Reflect.
    Recorder() : label(std::exchange(NextLabel(), {})) {}
    std::string label;
    std::string throwIn;
    bool recordUpdates = true;

    void Reflect(Reflector& r) override {
        Behaviour::Reflect(r);
        // Listing the label here lets scene JSON set it and a copy keep it, so a clone writes the
        // same label as its original.
        r.Field("label", label);
        r.Field("throwIn", throwIn);
    }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates)
            Note("Update");
    }
    void LateUpdate() override {
        if (recordUpdates)
            Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        // Throws before the line is added, so a failing hook leaves no journal entry. The text
        // names both label and hook, as in "One failed in Update".
        if (throwIn == hook)
            throw std::runtime_error(label + " failed in " + hook);
        Journal().push_back(label + "." + hook);
    }
};
ENGINE_REGISTER(Recorder);

// Runs before every Recorder in each phase.
class EarlyRecorder : public Recorder {
public:
    int ExecutionOrder() const override { return -100; }
};
ENGINE_REGISTER(EarlyRecorder);

Recorder* AddRecorder(GameObject* go, const std::string& label) {
    // Must come first: on an active object, Awake and OnEnable run inside AddComponent and would
    // write without a label.
    NextLabel() = label;
    return go->AddComponent<Recorder>();
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }
    std::vector<std::string> Take() {
        auto out = Journal();
        Journal().clear();
        return out;
    }
    Testing::HeadlessWorld world;
};

using Lines = std::vector<std::string>;

// Holds one case of each state: two components on one object (A), nesting (B over C), an inactive
// object (Off) and a disabled component (D), with E as a second root after all of them.
constexpr const char* TreeScene = R"({
  "$type": "Scene",
  "objects": [
    {"name": "A", "components": [{"$type": "Recorder", "label": "A1"}, {"$type": "Recorder", "label": "A2"}],
     "children": [
       {"name": "B", "components": [{"$type": "Recorder", "label": "B"}],
        "children": [{"name": "C", "components": [{"$type": "Recorder", "label": "C"}]}]},
       {"name": "Off", "active": false, "components": [{"$type": "Recorder", "label": "Off"}]},
       {"name": "D", "components": [{"$type": "Recorder", "label": "D", "enabled": false}]}
     ]},
    {"name": "E", "components": [{"$type": "Recorder", "label": "E"}]}
  ]
})";

TEST_F(LifecycleTest, SceneLoadWakesObjectByObjectDepthFirstThenStartsAndUpdatesNextPhases) {
    ASSERT_NE(world.LoadSceneJson(TreeScene, "Tree"), nullptr);
    // Disabled components wake but get no OnEnable; inactive objects do not wake at all.
    EXPECT_EQ(Take(), (Lines{"A1.Awake", "A1.OnEnable", "A2.Awake", "A2.OnEnable", "B.Awake", "B.OnEnable",
                             "C.Awake", "C.OnEnable", "D.Awake", "E.Awake", "E.OnEnable"}));
    world.StepFrames(1);
    // D is disabled and Off is inactive, so neither appears; each phase ends for the whole scene
    // before the next begins.
    EXPECT_EQ(Take(), (Lines{"A1.Start", "A2.Start", "B.Start", "C.Start", "E.Start", "A1.Update",
                             "A2.Update", "B.Update", "C.Update", "E.Update", "A1.LateUpdate",
                             "A2.LateUpdate", "B.LateUpdate", "C.LateUpdate", "E.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyChildrenFirstAtTheEndOfTheFrame) {
    Scene* scene = world.LoadSceneJson(TreeScene, "Tree");
    // Gets the Start hooks out of the way and, with the updates silenced next, leaves only
    // teardown lines for the last comparison.
    world.StepFrames(1);
    for (GameObject* root : scene->GetRootGameObjects())
        for (Recorder* r : root->GetComponentsInChildren<Recorder>(true))
            r->recordUpdates = false;
    Take();
    GameObject* a = scene->GetRootGameObjects()[0];
    Ref<GameObject> ref(a);
    Destroy(a);
    // Destroy only schedules: no hook has run and the reference still holds until the frame is
    // stepped.
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(ref);
    // The subtree gets its OnDisable hooks before the first OnDestroy, and both passes go from
    // children to parents: C, B, then A's two components in their own order.
    world.StepFrames(1);
    // "Off" never woke and D was never enabled: neither gets OnDisable; "Off" gets no OnDestroy.
    EXPECT_EQ(Take(), (Lines{"C.OnDisable", "B.OnDisable", "A1.OnDisable", "A2.OnDisable", "C.OnDestroy",
                             "B.OnDestroy", "D.OnDestroy", "A1.OnDestroy", "A2.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref.WasSet());
    EXPECT_EQ(scene->RootCount(), 1);
}

TEST_F(LifecycleTest, InstantiateWakesTheCopyAtOnceAndStartsItNextFrame) {
    GameObject* original = GameObject::Create("Original");
    // Inactive before the recorders are added, so that none of the originals wakes and the journal
    // holds only the copy's hooks.
    original->SetActive(false);
    AddRecorder(original, "P");
    AddRecorder(GameObject::Create("Child", original), "Q");
    EXPECT_TRUE(Take().empty());
    GameObject* copy = Instantiate(original);
    EXPECT_EQ(copy->Name(), "Original(Clone)");
    EXPECT_TRUE(Take().empty()) << "an inactive copy stays asleep";
    copy->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"P.Awake", "P.OnEnable", "Q.Awake", "Q.OnEnable"}));
    copy->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"P.OnDisable", "Q.OnDisable"}));
    copy->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"P.OnEnable", "Q.OnEnable"})) << "Awake runs once in a life";
    world.StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"P.Start", "Q.Start", "P.Update", "Q.Update", "P.LateUpdate", "Q.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentEnabledFlagDrivesEnableAndDisableOnAnActiveObject) {
    GameObject* go = GameObject::Create("Go");
    Recorder* r = AddRecorder(go, "R");
    EXPECT_EQ(Take(), (Lines{"R.Awake", "R.OnEnable"}));
    r->SetEnabled(false);
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Lines{"R.OnDisable"}));
    world.StepFrames(1);
    EXPECT_TRUE(Take().empty()) << "a disabled component neither starts nor updates";
    r->SetEnabled(true);
    world.StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
}

// Creates a new recorder object during its first Update.
class Spawner : public Behaviour {
protected:
    void Update() override {
        if (spawned_)
            return;
        spawned_ = true;
        AddRecorder(GameObject::Create("Spawned"), "S");
    }

private:
    bool spawned_ = false;
};

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateFirstUpdatesNextFrame) {
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    world.StepFrames(1);
    // The new object wakes inside the Spawner's Update but gets no Start, and not even this
    // frame's LateUpdate.
    EXPECT_EQ(Take(), (Lines{"S.Awake", "S.OnEnable"}));
    world.StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"S.Start", "S.Update", "S.LateUpdate"}));
}

TEST_F(LifecycleTest, ExceptionInOneUpdateIsLoggedAndTheNextComponentStillUpdates) {
    AddRecorder(GameObject::Create("One"), "One")->throwIn = "Update";
    AddRecorder(GameObject::Create("Two"), "Two");
    Take();
    world.StepFrames(1);
    // One misses only the hook that threw: its LateUpdate still runs in the same frame.
    EXPECT_EQ(Take(), (Lines{"One.Start", "Two.Start", "Two.Update", "One.LateUpdate", "Two.LateUpdate"}));
    EXPECT_TRUE(world.Logged(LogLevel::Error, "One failed in Update"));
}

TEST_F(LifecycleTest, ExecutionOrderRunsAnEarlyClassFirstInEveryPhase) {
    AddRecorder(GameObject::Create("First"), "Normal");
    NextLabel() = "Early";
    GameObject::Create("Second")->AddComponent<EarlyRecorder>();
    Take();
    world.StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"Early.Start", "Normal.Start", "Early.Update", "Normal.Update",
                             "Early.LateUpdate", "Normal.LateUpdate"}));
}

TEST_F(LifecycleTest, ExecutionOrderAlsoOrdersTheWakeOfASceneLoad) {
    ASSERT_NE(world.LoadSceneJson(R"({"objects": [
        {"name": "X", "components": [{"$type": "Recorder", "label": "Normal"}]},
        {"name": "Y", "components": [{"$type": "EarlyRecorder", "label": "Early"}]}]})",
                                  "Order"),
              nullptr);
    // Y comes second in the text, yet its early component wakes first, and its OnEnable also
    // precedes the wake of X.
    EXPECT_EQ(Take(), (Lines{"Early.Awake", "Early.OnEnable", "Normal.Awake", "Normal.OnEnable"}));
}

// Counts fixed steps.
class FixedCounter : public Behaviour {
public:
    int steps = 0;
    float lastDelta = 0.0f;

protected:
    void FixedUpdate() override {
        ++steps;
        lastDelta = Time::DeltaTime();
    }
};

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeInStepsOfTwoHundredths) {
    auto* counter = GameObject::Create("Fixed")->AddComponent<FixedCounter>();
    world.StepSeconds(1.0); // 64 frames of 1/64 s
    // 1 s / 0.02 s = 50 steps from 64 frames, so some frames run none; a frame of 1/64 s =
    // 0.015625 s is shorter than a step.
    EXPECT_EQ(counter->steps, 50);
    EXPECT_FLOAT_EQ(counter->lastDelta, 0.02f);
    Time::SetTimeScale(0.0f);
    world.StepFrames(10);
    // At scale 0 the ten frames add no scaled time, so the count stays.
    EXPECT_EQ(counter->steps, 50);
}

TEST_F(LifecycleTest, DestroyImmediateDuringAnotherComponentsUpdateSkipsTheDestroyedOne) {
    class Killer : public Behaviour {
    public:
        Ref<GameObject> victim;

    protected:
        void Update() override { DestroyImmediate(victim.Get()); }
    };
    // Created before Victim, so its Update comes first. V has its Start by then, because the
    // Starts of a frame precede the Updates, but gets no Update.
    auto* killer = GameObject::Create("Killer")->AddComponent<Killer>();
    GameObject* victim = GameObject::Create("Victim");
    AddRecorder(victim, "V");
    killer->victim = victim;
    Take();
    world.StepFrames(1);
    EXPECT_EQ(Take(), (Lines{"V.Start", "V.OnDisable", "V.OnDestroy"}));
}

TEST_F(LifecycleTest, UpdatesRunOverScenesInLoadOrderThenKeptObjects) {
    GameObject* kept = GameObject::Create("Kept");
    AddRecorder(kept, "Kept");
    // Moved to the kept objects, it updates after both scenes although it was created first.
    DontDestroyOnLoad(kept);
    AddRecorder(GameObject::Create("InTest"), "Test");
    Scene* later = world.CreateScene("Later");
    auto late = GameObject::CreateDetached("InLater");
    late->SetActive(false);
    // The detached object is handed over by move, and it was made inactive before that so that the
    // recorder added next does not wake.
    GameObject* lateObject = later->AdoptRoot(std::move(late));
    AddRecorder(lateObject, "Later");
    EXPECT_EQ(Take(), (Lines{"Kept.Awake", "Kept.OnEnable", "Test.Awake", "Test.OnEnable"}))
        << "a component added to an inactive object waits for its activation";
    lateObject->SetActive(true);
    world.StepFrames(1);
    // Start follows wake order; the updates follow hierarchy order.
    EXPECT_EQ(Take(), (Lines{"Later.Awake", "Later.OnEnable", "Kept.Start", "Test.Start", "Later.Start",
                             "Test.Update", "Later.Update", "Kept.Update", "Test.LateUpdate",
                             "Later.LateUpdate", "Kept.LateUpdate"}));
}

// Makes a new object of its own kind whenever it is destroyed, as careless cleanup code might.
class Respawner : public Behaviour {
protected:
    // The new object carries a Respawner too, so destroying it makes yet another; teardown cannot
    // simply repeat until nothing is left.
    void OnDestroy() override { GameObject::Create("Again")->AddComponent<Respawner>(); }
};

TEST(WorldTeardownTest, EndsEvenWhenDestroyHooksKeepMakingObjects) {
    // Declared outside the block, so that it can be checked after the world is gone at the closing
    // brace.
    Ref<GameObject> first;
    {
        Testing::HeadlessWorld world;
        first = GameObject::Create("First");
        first->AddComponent<Respawner>();
        // This is a plain TEST without the fixture, so nothing else empties the journal of the
        // earlier tests.
        Journal().clear();
        AddRecorder(GameObject::Create("Other"), "O");
    }
    EXPECT_FALSE(first);
    EXPECT_EQ(Journal(), (Lines{"O.Awake", "O.OnEnable", "O.OnDisable", "O.OnDestroy"}));
}

} // namespace
