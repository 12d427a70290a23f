/*
 * Calls the behaviour hooks and moves objects in and out of the lists that own them. Work on a
 * subtree first collects raw pointers and then runs the hooks, checking each behaviour again just
 * before its call, since an earlier hook may have destroyed or disabled it. A first OnEnable puts
 * the behaviour in the world's start queue, RunStarts drains that queue, and UpdateList returns
 * only behaviours that have started. Removed objects go to the world's graveyard, which keeps the
 * collected pointers readable.
 */
#include "platform/engine/detail/Lifecycle.h"

#include <algorithm>

#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/detail/WorldState.h"

namespace Engine {
namespace {

// Parents come before their children, and an inactive object cuts off its whole subtree. No hook
// runs here, so the hierarchy can't change during the walk.
void CollectActive(GameObject* o, std::vector<Behaviour*>& out) {
    if (!o->ActiveInHierarchy())
        return;
    for (auto& c : o->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            out.push_back(b);
    for (int i = 0; i < o->ChildCount(); ++i)
        CollectActive(o->GetChild(i), out);
}

// Children come before their parent, so teardown hooks run from the leaves up.
void CollectPostOrder(GameObject* o, std::vector<GameObject*>& out) {
    for (int i = 0; i < o->ChildCount(); ++i)
        CollectPostOrder(o->GetChild(i), out);
    out.push_back(o);
}

void SortByExecutionOrder(std::vector<Behaviour*>& list) {
    // The sort must be stable to keep hierarchy order among equals: A, B, C with orders 0, -5, 0
    // run as B, A, C.
    std::stable_sort(list.begin(), list.end(),
                     [](Behaviour* a, Behaviour* b) { return a->ExecutionOrder() < b->ExecutionOrder(); });
}

void WakeBatch(std::vector<Behaviour*> batch) {
    SortByExecutionOrder(batch);
    // Hooks may destroy later members of the batch; their memory stays until the end of the frame.
    for (Behaviour* b : batch)
        if (b->IsAlive())
            Lifecycle::WakeComponent(b);
}

} // namespace

void Lifecycle::WakeTree(GameObject* root) {
    if (!root->IsLive() || !root->ActiveInHierarchy())
        return;
    std::vector<Behaviour*> batch;
    CollectActive(root, batch);
    WakeBatch(std::move(batch));
}

// All roots share one batch, so execution order holds across them and not just inside each tree.
void Lifecycle::WakeRoots(const std::vector<GameObject*>& roots) {
    std::vector<Behaviour*> batch;
    for (GameObject* r : roots)
        if (r->IsLive())
            CollectActive(r, batch);
    WakeBatch(std::move(batch));
}

// Awake runs at most once and even on a disabled component, because enabled_ is checked only after
// it. OnEnable then needs both the component enabled and its object active.
void Lifecycle::WakeComponent(Behaviour* b) {
    GameObject* go = b->GetGameObject();
    if (b->destroyed_ || !go->IsLive() || !go->ActiveInHierarchy())
        return;
    if (!b->awoken_) {
        // Set before the call, so that a wake from inside Awake doesn't run it again.
        b->awoken_ = true;
        GuardedCall([b] { b->Awake(); });
    }
    // Awake may have destroyed or disabled the component or deactivated its object. If
    // enabledState_ is already set, a nested wake has run OnEnable.
    if (!b->IsAlive() || b->destroyed_ || !b->enabled_ || b->enabledState_ || !go->ActiveInHierarchy())
        return;
    b->enabledState_ = true;
    GuardedCall([b] { b->OnEnable(); });
    World* w = World::Current();
    // startQueued_ stops a second entry when the component is switched off and on before its
    // Start.
    if (w && !b->started_ && !b->startQueued_ && b->IsAlive()) {
        b->startQueued_ = true;
        w->Internal().startQueue.emplace_back(b);
    }
}

// Inactive objects are visited too, so this works after the tree has been marked inactive;
// enabledState_ alone decides who gets OnDisable.
void Lifecycle::DisableTree(GameObject* root) {
    std::vector<Behaviour*> list;
    std::vector<GameObject*> stack{root};
    // Pre-order, the same order the objects woke in.
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        // Pushed last to first, so that the first child is popped first.
        for (int i = o->ChildCount() - 1; i >= 0; --i)
            stack.push_back(o->GetChild(i));
    }
    for (GameObject* o : order)
        for (auto& c : o->Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()))
                list.push_back(b);
    for (Behaviour* b : list)
        if (b->IsAlive() && b->enabledState_) {
            b->enabledState_ = false;
            GuardedCall([b] { b->OnDisable(); });
        }
}

// The whole subtree gets OnDisable before any part of it gets OnDestroy, so OnDestroy can't meet a
// sibling that is still enabled from before.
void Lifecycle::DestroyObject(GameObject* object) {
    if (!object || !object->IsAlive())
        return;
    std::vector<GameObject*> objects;
    CollectPostOrder(object, objects);
    std::vector<Behaviour*> behaviours;
    for (GameObject* o : objects) {
        o->destroyPending_ = true;
        for (auto& c : o->Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()))
                behaviours.push_back(b);
    }
    for (Behaviour* b : behaviours)
        if (b->IsAlive() && b->enabledState_) {
            b->enabledState_ = false;
            GuardedCall([b] { b->OnDisable(); });
        }
    // A behaviour that never had Awake gets no OnDestroy either.
    for (Behaviour* b : behaviours)
        if (b->IsAlive() && b->awoken_ && !b->destroyed_) {
            b->destroyed_ = true;
            GuardedCall([b] { b->OnDestroy(); });
        }
    // A hook may already have destroyed the object (or a part of it) itself.
    if (!object->IsAlive())
        return;
    for (GameObject* o : objects) {
        for (auto& c : o->Components()) {
            // Covers the behaviours that the OnDestroy loop skipped because they never awoke.
            if (auto* b = dynamic_cast<Behaviour*>(c.get()))
                b->destroyed_ = true;
            ObjectAccess::MarkDestroyed(*c);
        }
        ObjectAccess::MarkDestroyed(*o);
    }
    // Unlinked only after the hooks, which can therefore still reach the parent and scene. A
    // detached object yields null here and stays with its owner, marked destroyed.
    auto owned = TakeFromContainer(object);
    if (owned)
        Bury(std::move(owned));
}

void Lifecycle::DestroyComponent(Component* component) {
    if (!component || !component->IsAlive())
        return;
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        if (b->enabledState_) {
            b->enabledState_ = false;
            GuardedCall([b] { b->OnDisable(); });
        }
        if (b->IsAlive() && b->awoken_ && !b->destroyed_) {
            b->destroyed_ = true;
            GuardedCall([b] { b->OnDestroy(); });
        }
        // A hook may have destroyed this component in a nested call, which has then already
        // removed it from the list.
        if (!b->IsAlive())
            return;
        b->destroyed_ = true;
    }
    GameObject* go = component->GetGameObject();
    ObjectAccess::MarkDestroyed(*component);
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == component) {
            // Ownership moves out before the erase, which would otherwise free a component whose
            // hook may still be on the stack.
            auto owned = std::move(*it);
            list.erase(it);
            Bury(std::move(owned));
            return;
        }
}

void Lifecycle::DestroySceneObjects(Scene* scene) {
    // Roots in order, each subtree children first. Objects that hooks make meanwhile go in a later pass;
    // whatever still remains after that goes without hooks, so that teardown always ends.
    for (int pass = 0; pass < 8 && !scene->roots_.empty(); ++pass)
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->IsAlive() && root->GetScene() == scene)
                DestroyObject(root);
    while (!scene->roots_.empty()) {
        auto owned = std::move(scene->roots_.back());
        scene->roots_.pop_back();
        Bury(std::move(owned));
    }
}

// Requiring started_ means a newly enabled behaviour gets no update before its Start.
bool Lifecycle::Runnable(Behaviour* b) {
    return b->IsAlive() && !b->destroyed_ && b->started_ && b->enabled_ && b->enabledState_ &&
           b->GetGameObject()->ActiveInHierarchy();
}

std::vector<Behaviour*> Lifecycle::UpdateList() {
    std::vector<Behaviour*> list;
    World* w = World::Current();
    if (!w)
        return list;
    for (Scene* s : w->LiveScenes())
        for (GameObject* r : s->GetRootGameObjects())
            CollectActive(r, list);
    std::erase_if(list, [](Behaviour* b) { return !Runnable(b); });
    // The list spans all live scenes, so execution order outranks scene order, which only settles
    // ties.
    SortByExecutionOrder(list);
    return list;
}

void Lifecycle::RunStarts() {
    World* w = World::Current();
    if (!w)
        return;
    // The queue is taken whole, so behaviours enabled by a Start below wait for the next call.
    auto queue = std::move(w->Internal().startQueue);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    w->Internal().startQueue.clear();
    std::vector<Behaviour*> ready;
    for (auto& ref : queue) {
        Behaviour* b = ref.Get();
        if (!b || b->started_)
            continue;
        if (b->enabled_ && b->enabledState_ && b->GetGameObject()->ActiveInHierarchy())
            ready.push_back(b);
        else
            b->startQueued_ = false; // queued again by its next OnEnable
    }
    SortByExecutionOrder(ready);
    for (Behaviour* b : ready) {
        // Cleared before the check below, so that a behaviour disabled by an earlier Start can
        // queue again on its next OnEnable.
        b->startQueued_ = false;
        if (!b->IsAlive() || b->started_ || !b->enabledState_)
            continue;
        b->started_ = true;
        GuardedCall([b] { b->Start(); });
    }
}

// With no current world the object is freed on return instead of being kept.
void Lifecycle::Bury(std::unique_ptr<Object> object) {
    if (World* w = World::Current())
        w->Internal().graveyard.push_back(std::move(object));
}

void Lifecycle::SetComponentOwner(Component* c, GameObject* go) {
    c->gameObject_ = go;
}

// The object must have a parent or a scene; TakeFromContainer checks this before calling.
std::vector<std::unique_ptr<GameObject>>& Lifecycle::Container(GameObject* object) {
    if (object->parent_)
        return object->parent_->children_;
    return object->scene_->roots_;
}

std::unique_ptr<GameObject> Lifecycle::TakeFromContainer(GameObject* object) {
    if (!object->parent_ && !object->scene_)
        return nullptr; // detached: its owner holds it
    auto& list = Container(object);
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == object) {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    return nullptr;
}

void Lifecycle::PutInContainer(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene,
                               int index) {
    GameObject* raw = object.get();
    raw->parent_ = parent;
    raw->RefreshActiveInHierarchy();
    raw->SetSceneRecursive(parent ? parent->scene_ : scene);
    auto& list = parent ? parent->children_ : scene->roots_;
    // An index out of range appends: in a list of three, -1 and 7 both become 3, while 1 inserts
    // before the second entry.
    if (index < 0 || index > static_cast<int>(list.size()))
        index = static_cast<int>(list.size());
    list.insert(list.begin() + index, std::move(object));
}

} // namespace Engine
