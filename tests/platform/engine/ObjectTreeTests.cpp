/*
 * Exercises the object tree through small hierarchies built in a headless world: object lifetime,
 * component queries, active flags, poses and re-parenting. Tests create and change objects
 * directly, and step the world's frames or seconds only where an effect depends on time, such as a
 * deferred Destroy. The active-flag test compares the stored flag with one worked out afresh from
 * the ancestors after each change. The deep-chain test measures cost by a running count of visits
 * and not by a clock, so its limits do not depend on the machine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

// Has no tie to the component classes, so finding a component by this type takes a cast across to
// the second base of Button, not a cast down from Behaviour.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual int Clicks() const = 0;
};

class Button : public Behaviour, public IClickable {
public:
    int Clicks() const override { return 1; }
};
// Adds nothing of its own: it is there so that a query for Button has to accept a derived type,
// while typeid still tells the two apart.
class FancyButton : public Button {};
class Label : public Behaviour {};

// A transform subclass as the interface layer adds one.
class PanelTransform : public Transform {
public:
    float width = 100.0f;
    void Reflect(Reflector& r) override {
        // The override replaces the base version, so without this call width would be the one
        // field reflected and the transform's own would be left out.
        Transform::Reflect(r);
        r.Field("width", width);
    }
};
ENGINE_REGISTER(PanelTransform);

// Compares each axis with an absolute tolerance, because a pose that passes through a rotation
// picks up rounding: the cosine of 90 degrees does not come out as exactly zero in floating point.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The flag the slow way: the object and every ancestor active.
bool ActiveThroughAncestors(const GameObject* o) {
    // Starts at the object itself, so its own flag counts too. Stepping past a root ends the loop
    // with true.
    for (; o; o = o->Parent())
        if (!o->ActiveSelf())
            return false;
    return true;
}

// Every object of every live scene has the flag its ancestors give it.
void ExpectActiveFlagsRight(World& world, const std::string& after) {
    for (Scene* scene : world.LiveScenes()) {
        // The list of roots doubles as the stack of objects still to visit. Each object popped
        // pushes its children, so the walk reaches all levels without recursion, and the order of
        // visits does not matter to the check.
        std::vector<GameObject*> stack = scene->GetRootGameObjects();
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // A failed expectation does not stop the walk, so one bad change reports each object
            // it left wrong, by path.
            EXPECT_EQ(o->ActiveInHierarchy(), ActiveThroughAncestors(o)) << after << ": " << o->Path();
            for (int i = 0; i < o->ChildCount(); ++i)
                stack.push_back(o->GetChild(i));
        }
    }
}

// Keeps the order of the list, so a comparison with expected names checks the order of a query as
// well as its content. The pointers must not be null.
std::vector<std::string> Names(const std::vector<Button*>& list) {
    std::vector<std::string> out;
    for (auto* b : list)
        out.push_back(b->GetGameObject()->Name());
    return out;
}

class ObjectTreeTest : public ::testing::Test {
protected:
    // gtest makes a new fixture object for each test, so each body starts with a world of its own
    // already in place.
    Testing::HeadlessWorld world;
};

// A Ref has three states to tell apart: alive, destroyed after being set, and never set. The first
// two differ in the bool conversion, the last two in WasSet.
TEST_F(ObjectTreeTest, RefReadsAsNoneAfterDestructionButRemembersItWasSet) {
    GameObject* go = GameObject::Create("Go");
    Ref<GameObject> objectRef(go);
    Ref<Label> componentRef(go->AddComponent<Label>());
    Ref<IClickable> interfaceRef(go->AddComponent<Button>());
    Ref<Label> never;
    EXPECT_TRUE(objectRef && componentRef && interfaceRef);
    EXPECT_EQ(interfaceRef->Clicks(), 1);
    EXPECT_FALSE(never.WasSet());

    DestroyImmediate(go);
    for (bool alive :
         {static_cast<bool>(objectRef), static_cast<bool>(componentRef), static_cast<bool>(interfaceRef)})
        EXPECT_FALSE(alive);
    EXPECT_TRUE(objectRef.WasSet() && componentRef.WasSet() && interfaceRef.WasSet());
    EXPECT_EQ(componentRef, nullptr);
    // Reaching through a dead Ref throws instead of touching the destroyed component. The cast to
    // void only drops the unused result.
    EXPECT_THROW((void)componentRef->Enabled(), MissingReferenceError);
}

TEST_F(ObjectTreeTest, DestroyingOneComponentLeavesTheObjectAndItsOtherComponents) {
    GameObject* go = GameObject::Create("Go");
    Ref<Label> label(go->AddComponent<Label>());
    go->AddComponent<Button>();
    Destroy(label.Get());
    EXPECT_TRUE(label) << "a Destroy waits for the end of the frame";
    // The end of this frame carries out the pending Destroy; until then the Ref above still reads
    // as alive.
    world.StepFrames(1);
    EXPECT_FALSE(label);
    EXPECT_EQ(go->GetComponent<Label>(), nullptr);
    EXPECT_NE(go->GetComponent<Button>(), nullptr);
    // The two left are the Button and the transform that the object has had since its creation.
    EXPECT_EQ(go->Components().size(), 2u);
}

TEST_F(ObjectTreeTest, DelayedDestroyWaitsForItsTime) {
    Ref<GameObject> go(GameObject::Create("Go"));
    Destroy(go.Get(), 0.5f);
    // After 0.25 s the delay of 0.5 s has not run out; the next step brings the total to 0.75 s,
    // past it.
    world.StepSeconds(0.25);
    EXPECT_TRUE(go);
    world.StepSeconds(0.5);
    EXPECT_FALSE(go);
}

TEST_F(ObjectTreeTest, QueriesFollowHierarchyOrderAndSeeSubclassesAndInterfaces) {
    GameObject* root = GameObject::Create("Root");
    root->AddComponent<FancyButton>();
    GameObject* a = GameObject::Create("A", root);
    a->AddComponent<Button>();
    GameObject* a1 = GameObject::Create("A1", a);
    a1->AddComponent<Button>();
    // Hidden sits between A and B among the children, so the results show both that it is skipped
    // and that it returns to its own place when inactive objects are asked for.
    GameObject* hidden = GameObject::Create("Hidden", root);
    hidden->AddComponent<Button>();
    hidden->SetActive(false);
    GameObject* b = GameObject::Create("B", root);
    b->AddComponent<Button>();

    // A parent comes before its children and a whole branch before the next sibling, hence A1
    // ahead of B. Root is listed although its component is a FancyButton.
    EXPECT_EQ(Names(root->GetComponentsInChildren<Button>()),
              (std::vector<std::string>{"Root", "A", "A1", "B"}));
    EXPECT_EQ(Names(root->GetComponentsInChildren<Button>(true)),
              (std::vector<std::string>{"Root", "A", "A1", "Hidden", "B"}));
    // Four and not five: the search leaves Hidden out by default, for an interface as for a class.
    EXPECT_EQ(root->GetComponentsInChildren<IClickable>().size(), 4u);
    // The search climbs from A1 past A, whose plain Button does not match the derived type, and
    // ends at Root.
    EXPECT_EQ(a1->GetComponentInParent<FancyButton>(), root->GetComponent<FancyButton>());
    // The starting object is itself subject to the active rule, so Hidden's own Button is passed
    // over and Root's is found.
    EXPECT_EQ(hidden->GetComponentInParent<Button>(), root->GetComponent<Button>())
        << "inactive objects only when asked";
    EXPECT_EQ(hidden->GetComponentInParent<Button>(true), hidden->GetComponent<Button>());
    EXPECT_EQ(a->GetComponent<Label>(), nullptr);
    // Exact-type identity sees the dynamic type, not the static one.
    Button* asBase = root->GetComponent<Button>();
    EXPECT_TRUE(typeid(*asBase) == typeid(FancyButton));
    EXPECT_FALSE(typeid(*asBase) == typeid(Button));
}

TEST_F(ObjectTreeTest, FindObjectsOfTypeCoversEveryLoadedSceneAndKeptObjects) {
    GameObject::Create("InTest")->AddComponent<Button>();
    Scene* other = world.CreateScene("Other");
    auto inactive = GameObject::CreateDetached("Inactive");
    inactive->AddComponent<Button>();
    inactive->SetActive(false);
    // AdoptRoot takes ownership of the detached object, hence the move; the local pointer must not
    // be used afterwards.
    other->AdoptRoot(std::move(inactive));
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Button>();
    DontDestroyOnLoad(kept);

    EXPECT_EQ(Names(FindObjectsOfType<Button>()), (std::vector<std::string>{"InTest", "Kept"}));
    EXPECT_EQ(Names(FindObjectsOfType<Button>(true)),
              (std::vector<std::string>{"InTest", "Inactive", "Kept"}));
    // The Button pointer is converted to its IClickable base for the comparison, so the two match
    // even where that base lies at an offset inside the object.
    EXPECT_EQ(FindObjectOfType<IClickable>(), FindObjectsOfType<Button>().front());
}

TEST_F(ObjectTreeTest, ActiveInHierarchyFollowsEveryAncestor) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", b);
    a->SetActive(false);
    // Switching A off leaves C's own flag alone; only the combined flag changes. That is what lets
    // C come back by itself when A is switched on again.
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_FALSE(c->ActiveInHierarchy());
    a->SetActive(true);
    // Now the break is in the middle: it has to reach C below without affecting A above.
    b->SetActive(false);
    EXPECT_TRUE(a->ActiveInHierarchy());
    EXPECT_FALSE(c->ActiveInHierarchy());
}

// The flag is kept up to date on every change rather than worked out on every read; each kind of change
// below must leave it right on every object, one change after another on the same tree.
TEST_F(ObjectTreeTest, ActiveInHierarchyStaysRightThroughEveryKindOfChange) {
    // Two trees to move things between: the active chain A, B, C, D, and Off, inactive, with a
    // child that is itself active.
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B", a);
    GameObject* c = GameObject::Create("C", b);
    GameObject* d = GameObject::Create("D", c);
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* offChild = GameObject::Create("OffChild", off);
    // Written by the instantiate cases and read by the one that moves the copy to the root, so
    // that case must come after the first of them.
    GameObject* copy = nullptr;
    // Only Hidden is marked inactive. Inside and Deep say nothing of their own state, so loading
    // has to carry the flag down two levels to get both right.
    const char* HiddenScene = R"({"objects": [{"name": "Hidden", "active": false,
        "children": [{"name": "Inside", "children": [{"name": "Deep"}]}]}]})";
    struct Case {
        const char* change;
        std::function<void()> apply;
    };
    // The cases build on one another and cannot be reordered freely. For instance, C and D hang
    // under offChild by the time it is destroyed, so no later case touches them. The copies matter
    // because a flag copied from the source could be wrong: OffChild is active itself and hidden
    // only by Off, which its copy need not have above it.
    const Case cases[] = {
        {"deactivate a middle ancestor", [&] { b->SetActive(false); }},
        {"deactivate a leaf under it", [&] { d->SetActive(false); }},
        {"reactivate the middle ancestor", [&] { b->SetActive(true); }},
        {"reactivate the leaf", [&] { d->SetActive(true); }},
        {"re-parent under an inactive parent", [&] { c->GetTransform()->SetParent(off->GetTransform()); }},
        {"activate that parent", [&] { off->SetActive(true); }},
        {"deactivate it again", [&] { off->SetActive(false); }},
        {"re-parent to the root", [&] { c->GetTransform()->SetParent(nullptr); }},
        {"re-parent under an active child of an inactive one",
         [&] { c->GetTransform()->SetParent(offChild->GetTransform()); }},
        {"instantiate under an inactive parent", [&] { copy = Instantiate(a, off->GetTransform()); }},
        {"re-parent the copy to the root", [&] { copy->GetTransform()->SetParent(nullptr); }},
        {"instantiate an object inactive through its parent", [&] { copy = Instantiate(offChild); }},
        {"instantiate an inactive object", [&] { copy = Instantiate(off, a->GetTransform()); }},
        {"keep an inactive tree across loads", [&] { DontDestroyOnLoad(offChild); }},
        {"activate the kept tree", [&] { off->SetActive(true); }},
        {"destroy a middle object at once", [&] { DestroyImmediate(offChild); }},
        {"destroy the root at the frame's end",
         [&] {
             Destroy(a);
             // The frame has to run within the step, or the check after it would see the tree as
             // it was before the removal.
             world.StepFrames(1);
         }},
        {"load a scene with an inactive parent", [&] { world.LoadSceneJson(HiddenScene, "Loaded"); }},
    };
    for (const Case& step : cases) {
        step.apply();
        ExpectActiveFlagsRight(world, step.change);
    }
}

// Frames of a deep chain read the flag of each object without walking its ancestors, and a change visits
// only the objects below it; a walk per read made 10,000 levels cost 50 million visits a frame.
TEST_F(ObjectTreeTest, ADeepChainCostsWorkLinearInItsDepth) {
    // With a walk per read, the object at level n costs about n visits, and 1 + 2 + ... + 10,000
    // comes to some 50 million.
    constexpr std::uint64_t Depth = 10000;
    // The counter is static and keeps running, so each step is judged by the difference from this
    // reading.
    std::uint64_t start = GameObject::HierarchyVisits();
    GameObject* root = GameObject::Create("Level 0");
    root->AddComponent<Label>();
    GameObject* leaf = root;
    for (std::uint64_t i = 1; i < Depth; ++i) {
        leaf = GameObject::Create("Level " + std::to_string(i), leaf);
        // Gives frames a component to deal with at each level, without which the limit of zero
        // visits would prove little.
        leaf->AddComponent<Label>();
    }
    struct Case {
        const char* work;
        std::function<void()> run;
        std::uint64_t most;
    };
    // Building has nothing to run, because the chain was made after the first reading and its
    // visits are already in the difference. The other limits follow from the size of the subtree
    // touched: all 10,000 levels below the root, one object for the leaf, none for plain frames.
    const Case cases[] = {
        {"building the chain", [] {}, 4 * Depth},
        {"three frames", [&] { world.StepFrames(3); }, 0},
        {"deactivating the root", [&] { root->SetActive(false); }, Depth},
        {"reactivating it", [&] { root->SetActive(true); }, Depth},
        {"a leaf's own change", [&] { leaf->SetActive(false); }, 1},
        {"moving the leaf to the root", [&] { leaf->GetTransform()->SetParent(nullptr); }, 1},
        {"three more frames", [&] { world.StepFrames(3); }, 0},
    };
    for (const Case& c : cases) {
        c.run();
        std::uint64_t visits = GameObject::HierarchyVisits() - start;
        EXPECT_LE(visits, c.most) << c.work;
        // Moves the starting point up, so that the next step answers for its own visits alone.
        start = GameObject::HierarchyVisits();
    }
}

TEST_F(ObjectTreeTest, WorldPoseComposesThroughParents) {
    Transform* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetPosition({10, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("Child", parent->GetGameObject())->GetTransform();
    child->SetLocalPosition({1, 0, 0});

    // Scale comes first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns 90
    // degrees to (0, 2, 0) and moves to (10, 2, 0).
    ExpectNear(child->Position(), {10, 2, 0});
    ExpectNear(parent->InverseTransformPoint(child->Position()), {1, 0, 0});
    ExpectNear(child->LossyScale(), {2, 2, 2});
    ExpectNear(child->EulerAngles(), {0, 0, 90});
    // The same path backwards: (10, 4, 0) less the parent's position is (0, 4, 0), turned back it
    // is (4, 0, 0), and halved (2, 0, 0).
    child->SetPosition({10, 4, 0});
    ExpectNear(child->LocalPosition(), {2, 0, 0});
}

TEST_F(ObjectTreeTest, SetParentKeepsTheWorldPoseOrTheLocalOneAsAsked) {
    Transform* parent = GameObject::Create("Parent")->GetTransform();
    parent->SetPosition({5, 5, 0});
    parent->SetLocalScale({2, 2, 1});
    struct Case {
        bool worldStays;
        Vector3 local;
        Vector3 world;
    };
    // Keeping the world pose gives a local position of (1 - 5) / 2 = -2 on x and y. Keeping the
    // local one puts the object at 5 + 2 * 1 = 7 in the world.
    for (Case c : {Case{true, {-2, -2, 0}, {1, 1, 0}}, Case{false, {1, 1, 0}, {7, 7, 0}}}) {
        Transform* t = GameObject::Create("Moving")->GetTransform();
        t->SetPosition({1, 1, 0});
        t->SetParent(parent, c.worldStays);
        ExpectNear(t->LocalPosition(), c.local);
        ExpectNear(t->Position(), c.world);
        t->SetParent(nullptr, true);
        ExpectNear(t->Position(), c.world);
        // Leaving a parent makes the object a root of the scene it was in, not an object without a
        // scene.
        EXPECT_EQ(t->GetGameObject()->GetScene(), parent->GetGameObject()->GetScene());
    }
}

TEST_F(ObjectTreeTest, SetParentRefusesADescendantAndReordersSiblings) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A", root);
    GameObject* b = GameObject::Create("B", root);
    GameObject* c = GameObject::Create("C", root);
    // A is a child of Root, so this would close a loop. The call leaves the tree as it was and
    // logs an error.
    root->GetTransform()->SetParent(a->GetTransform());
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_TRUE(world.Logged(LogLevel::Error, "descendant"));

    c->GetTransform()->SetAsFirstSibling();
    // Index 5 lies beyond the last child and counts as the last place. The order goes from A, B, C
    // to C, A, B with the line above, then to C, B, A.
    a->GetTransform()->SetSiblingIndex(5);
    std::vector<std::string> order;
    for (int i = 0; i < root->ChildCount(); ++i)
        order.push_back(root->GetChild(i)->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(b->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_EQ(root->GetTransform()->Find("B"), b->GetTransform());
    EXPECT_EQ(b->Path(), "Root/B");
}

TEST_F(ObjectTreeTest, AddingATransformSubclassReplacesTheTransformKeepingLinksAndPose) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* go = GameObject::Create("Panel", parent);
    // With a parent above and a child below, the replacement has links in both directions to take
    // over.
    GameObject::Create("Child", go);
    go->GetTransform()->SetLocalPosition({3, 4, 0});
    Ref<Transform> old(go->GetTransform());

    auto* panel = go->AddComponent<PanelTransform>();
    EXPECT_EQ(go->GetTransform(), panel);
    EXPECT_EQ(go->Components().size(), 1u);
    // The former transform is gone, so a pointer to it taken before AddComponent must be fetched
    // again.
    EXPECT_FALSE(old);
    ExpectNear(panel->LocalPosition(), {3, 4, 0});
    EXPECT_EQ(panel->Parent(), parent->GetTransform());
    EXPECT_EQ(panel->ChildCount(), 1);
    // The child's link upwards has to be redirected as well, or it would still lead to the
    // destroyed transform.
    EXPECT_EQ(panel->GetChild(0)->Parent(), panel);
}

TEST_F(ObjectTreeTest, ReparentingUnderAnInactiveParentDisablesAndBackWakes) {
    class Counter : public Behaviour {
    public:
        int enables = 0;
        int disables = 0;

    protected:
        void OnEnable() override { ++enables; }
        void OnDisable() override { ++disables; }
    };
    GameObject* off = GameObject::Create("Off");
    off->SetActive(false);
    GameObject* go = GameObject::Create("Go");
    auto* counter = go->AddComponent<Counter>();
    go->GetTransform()->SetParent(off->GetTransform());
    EXPECT_EQ(counter->disables, 1);
    go->GetTransform()->SetParent(nullptr);
    // One enable comes from AddComponent on an active object, the second from the move back to the
    // root. No frame is stepped in between, so the callbacks run within the calls themselves.
    EXPECT_EQ(counter->enables, 2);
}

} // namespace
