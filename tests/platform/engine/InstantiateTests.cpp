/*
 * Tests Instantiate on object trees built in code and on prefabs loaded from JSON. Linker carries
 * references to objects, components and transforms plus a persistent event call, so comparing
 * pointers after a copy shows which ones moved to the copy and which still point outside. The
 * later tests place prefabs in a scene by asset key, which needs Assets::AddFromJson to run before
 * the scene text is loaded, and then check overrides, added parts and the errors for faulty
 * overrides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/Assets.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

// Holds references of every kind that a copy must remap or keep.
class Linker : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<Linker> peer;
    std::vector<Ref<Transform>> path;
    int count = 0;
    Event<> onPoke;
    // Counted per component, so a test can tell whether the copy's or the original's Poke was
    // called.
    int pokes = 0;
    void Poke() { ++pokes; }

    void Reflect(Reflector& r) override {
        Behaviour::Reflect(r);
        r.Field("target", target);
        r.Field("peer", peer);
        r.Field("path", path);
        r.Field("count", count);
        r.Field("onPoke", onPoke);
        r.Method("Poke", &Linker::Poke);
    }
};
ENGINE_REGISTER(Linker);

class InstantiateTest : public ::testing::Test {
protected:
    Testing::HeadlessWorld world;
};

TEST_F(InstantiateTest, ReferencesInsideTheCopyPointToTheCopyAndOutsideOnesStay) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    auto* rootLinker = root->AddComponent<Linker>();
    auto* childLinker = child->AddComponent<Linker>();
    // The two linkers point at each other, parent to child and back, so the copy can only be right
    // if references are remapped in both directions. Both also point at outside, which must stay
    // shared.
    rootLinker->target = child;
    rootLinker->peer = childLinker;
    rootLinker->path = {Ref<Transform>(child->GetTransform()), Ref<Transform>(outside->GetTransform())};
    rootLinker->count = 7;
    childLinker->target = outside;
    childLinker->peer = rootLinker;
    // The empty array gives Poke no arguments. Its target lies inside the copied tree, so the
    // copy's event must poke the copied child.
    rootLinker->onPoke.AddPersistentCall({Ref<Object>(childLinker), "Poke", Json::array(), true, {}});
    auto runtime = rootLinker->onPoke.AddListener([] {}); // runtime listeners are not copied

    GameObject* copy = Instantiate(root);
    auto* copyRoot = copy->GetComponent<Linker>();
    GameObject* copyChild = copy->GetChild(0);
    auto* copyChildLinker = copyChild->GetComponent<Linker>();

    EXPECT_NE(copyRoot, rootLinker);
    EXPECT_EQ(copyRoot->target.Get(), copyChild);
    EXPECT_EQ(copyRoot->peer.Get(), copyChildLinker);
    ASSERT_EQ(copyRoot->path.size(), 2u);
    EXPECT_EQ(copyRoot->path[0].Get(), copyChild->GetTransform());
    EXPECT_EQ(copyRoot->path[1].Get(), outside->GetTransform());
    EXPECT_EQ(copyRoot->count, 7);
    EXPECT_EQ(copyChildLinker->target.Get(), outside);
    EXPECT_EQ(copyChildLinker->peer.Get(), copyRoot);
    EXPECT_EQ(copyRoot->onPoke.RuntimeListenerCount(), 0);
    copyRoot->onPoke.Invoke();
    EXPECT_EQ(copyChildLinker->pokes, 1);
    EXPECT_EQ(childLinker->pokes, 0);
}

TEST_F(InstantiateTest, CopyKeepsLocalPoseUnderTheNewParentAndTheComponentFormCopiesItsObject) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({100, 0, 0});
    GameObject* original = GameObject::Create("Item");
    original->GetTransform()->SetLocalPosition({1, 2, 3});
    auto* linker = GameObject::Create("Inner", original)->AddComponent<Linker>();
    linker->SetEnabled(false);

    // The component form copies the component's own object (with its children), not its root.
    Linker* copy = Instantiate(linker, parent->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, linker);
    EXPECT_EQ(copy->GetGameObject()->Parent(), parent);
    // Only the top object of a copy gets "(Clone)"; further down, the same Inner copied as a child
    // keeps its plain name.
    EXPECT_EQ(copy->GetGameObject()->Name(), "Inner(Clone)");
    EXPECT_FALSE(copy->Enabled());

    GameObject* copyRoot = Instantiate(original, parent->GetTransform());
    EXPECT_EQ(copyRoot->Name(), "Item(Clone)");
    // The local position (1, 2, 3) is kept under a parent at x = 100, so the world x is 100 + 1 =
    // 101.
    EXPECT_FLOAT_EQ(copyRoot->GetTransform()->Position().x, 101.0f);
    EXPECT_EQ(copyRoot->GetChild(0)->Name(), "Inner");

    GameObject* placed = Instantiate(original, Vector3{5, 5, 0}, Quaternion::Identity());
    // Given a position, the copy takes it in place of the original's local pose: y is 5, not 2.
    EXPECT_FLOAT_EQ(placed->GetTransform()->Position().y, 5.0f);
}

TEST_F(InstantiateTest, PrefabFromContentInstantiatesWithItsInternalReferences) {
    // References in a prefab start at the prefab's own name, Pair, and Second is found although it
    // is listed after the component that names it.
    auto* prefab = dynamic_cast<Prefab*>(Assets::AddFromJson("Tests/LinkedPair", R"({
        "$type": "Prefab", "name": "Pair",
        "components": [{"$type": "Linker", "target": {"ref": "Pair/Second"}, "peer": {"ref": "Pair/Second", "component": "Linker"}}],
        "children": [{"name": "Second", "components": [{"$type": "Linker", "count": 3}]}]
    })"));
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->Root()->GetScene(), nullptr) << "the template belongs to no scene";
    GameObject* a = Instantiate(prefab);
    GameObject* b = Instantiate(prefab);
    for (GameObject* copy : {a, b}) {
        auto* first = copy->GetComponent<Linker>();
        EXPECT_EQ(first->target.Get(), copy->GetChild(0));
        // The default count is 0, so 3 proves that peer leads to the Linker on Second and not to
        // the one on the root.
        EXPECT_EQ(first->peer->count, 3);
    }
    EXPECT_NE(a->GetChild(0), b->GetChild(0));
}

TEST_F(InstantiateTest, ScenePlacesAPrefabInPlaceWithOverridesAndReferencesIntoIt) {
    Assets::AddFromJson("Tests/Crate", R"({"$type": "Prefab", "name": "Crate",
        "children": [{"name": "Lid", "components": [{"$type": "Linker", "count": 1}]}]})");
    // The path uses the placed name, CrateA, and not the prefab's own name, Crate. The asset
    // reference has no such link to the placed instance: it names the template itself.
    Scene* scene = world.LoadSceneJson(R"({"objects": [
        {"prefab": "Tests/Crate", "name": "CrateA", "transform": {"position": [2, 0, 0]}},
        {"name": "Watcher", "components": [{"$type": "Linker", "peer": {"ref": "CrateA/Lid", "component": "Linker"},
                                            "target": {"asset": "Tests/Crate"}}]}]})",
                                       "Placed");
    ASSERT_NE(scene, nullptr) << world.Errors().front();
    GameObject* crate = scene->GetRootGameObjects()[0];
    EXPECT_EQ(crate->Name(), "CrateA");
    EXPECT_FLOAT_EQ(crate->GetTransform()->Position().x, 2.0f);
    auto* watcher = scene->GetRootGameObjects()[1]->GetComponent<Linker>();
    EXPECT_EQ(watcher->peer.Get(), crate->GetChild(0)->GetComponent<Linker>());
    // A Ref set to a prefab asset holds the prefab's template root, which Instantiate copies.
    auto* prefab = dynamic_cast<Prefab*>(Assets::Load("Tests/Crate"));
    EXPECT_EQ(watcher->target.Get(), prefab->Root());
    EXPECT_EQ(Instantiate(watcher->target.Get())->GetChild(0)->Name(), "Lid");
}

TEST_F(InstantiateTest, PlacedPrefabsTakeFieldOverridesAndExtraParts) {
    Assets::AddFromJson("Tests/Box", R"({"$type": "Prefab", "name": "Box",
        "children": [{"name": "Lid", "components": [{"$type": "Linker", "count": 1}]}]})");
    // An override without "object" applies to the placed root, as the Transform one does; with it,
    // the path starts below the root, as Lid does. The components and children listed here are
    // added to those of the prefab.
    Scene* scene = world.LoadSceneJson(R"({"objects": [
        {"name": "Target"},
        {"prefab": "Tests/Box", "name": "BoxA",
         "components": [{"$type": "Linker", "count": 10}],
         "children": [{"name": "Sticker"}],
         "overrides": [{"object": "Lid", "component": "Linker", "fields": {"count": 5, "target": {"ref": "Target"}}},
                       {"component": "Transform", "fields": {"scale": [2, 2, 2]}}]},
        {"prefab": "Tests/Box", "name": "BoxB"}]})",
                                       "Overrides");
    ASSERT_NE(scene, nullptr) << world.Errors().front();
    auto roots = scene->GetRootGameObjects();
    GameObject* boxA = roots[1];
    auto* lidA = boxA->GetChild(0)->GetComponent<Linker>();
    // The prefab gives Lid a count of 1 and the override makes it 5, while the 10 belongs to the
    // separate Linker added to the root.
    EXPECT_EQ(lidA->count, 5);
    EXPECT_EQ(lidA->target.Get(), roots[0]);
    EXPECT_EQ(boxA->GetComponent<Linker>()->count, 10);
    // Added children follow the prefab's own: Lid is 0 and Sticker 1.
    EXPECT_EQ(boxA->GetChild(1)->Name(), "Sticker");
    EXPECT_FLOAT_EQ(boxA->GetTransform()->LocalScale().x, 2.0f);
    EXPECT_EQ(roots[2]->GetChild(0)->GetComponent<Linker>()->count, 1)
        << "other instances keep the prefab's values";

    // Each entry breaks one rule: an object the prefab lacks, a component its root lacks, and a
    // misspelt field name. The whole scene load must then fail with null.
    for (const char* bad : {R"({"object": "Nope", "component": "Linker", "fields": {}})",
                            R"({"component": "Linker", "fields": {}})",
                            R"({"object": "Lid", "component": "Linker", "fields": {"cuont": 1}})"}) {
        // One world serves all the cases, so the log is emptied to count each case's errors alone.
        world.ClearLog();
        std::string text =
            std::string(R"({"objects": [{"prefab": "Tests/Box", "overrides": [)") + bad + "]}]}";
        EXPECT_EQ(world.LoadSceneJson(text, "BadOverride"), nullptr) << bad;
        EXPECT_EQ(world.Errors().size(), 1u) << bad;
    }
}

} // namespace
