/*
 * Builds and maintains the nodes of the object tree. An object starts out detached with its
 * transform already in place, and ownership then passes to a parent or to the active scene.
 * Changes of the active flag first settle the cached hierarchy flags and only then reach the
 * lifecycle code, which wakes or disables the tree.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/detail/Lifecycle.h"

namespace Engine {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto owned = CreateDetached(std::move(name));
    if (parent)
        return parent->AdoptChild(std::move(owned));
    World* w = World::Current();
    if (!w)
        throw std::logic_error(
            "GameObject::Create needs a world: make an Engine::World or a HeadlessWorld first");
    return w->ActiveSceneOrDefault()->AdoptRoot(std::move(owned));
}

// Pushes the transform straight into the list: AddComponentInstance would send it to
// ReplaceTransform, which needs a transform already in the first slot.
std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    std::unique_ptr<GameObject> go(new GameObject());
    go->SetName(std::move(name));
    auto t = std::make_unique<Transform>();
    Lifecycle::SetComponentOwner(t.get(), go.get());
    go->components_.push_back(std::move(t));
    return go;
}

GameObject::~GameObject() {
    // Children go first, like destruction's hooks; nothing here touches the world.
    children_.clear();
    components_.clear();
}

// The cast is unchecked because the first slot holds a transform from creation on, and
// ReplaceTransform swaps within that slot.
Transform* GameObject::GetTransform() const {
    return static_cast<Transform*>(components_.front().get());
}

// On a detached object only the flags change. Under an inactive parent, SetActive(true) sets the
// own flag but the hierarchy flag stays false before and after, so nothing wakes.
void GameObject::SetActive(bool active) {
    if (active == activeSelf_)
        return;
    bool was = activeInHierarchy_;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    bool now = activeInHierarchy_;
    if (!IsLive() || was == now || destroyPending_)
        return;
    if (now)
        Lifecycle::WakeTree(this);
    else
        Lifecycle::DisableTree(this);
}

namespace {
std::uint64_t hierarchyVisits = 0;
}

void GameObject::RefreshActiveInHierarchy() {
    // The flags below an object follow from its own, so the walk stops wherever a flag stays as it was;
    // a stack rather than recursion, for chains of any depth.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        ++hierarchyVisits;
        // A parent's flag is final before its children are pushed, so reading it here is enough.
        // With a parent just switched off, a child that was already off stays false and its whole
        // subtree is skipped.
        bool now = o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_);
        if (now == o->activeInHierarchy_)
            continue;
        o->activeInHierarchy_ = now;
        for (auto& child : o->children_)
            stack.push_back(child.get());
    }
}

std::uint64_t GameObject::HierarchyVisits() {
    return hierarchyVisits;
}

Scene* GameObject::GetScene() const {
    return scene_;
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

std::string GameObject::Path() const {
    if (!parent_)
        return Name();
    return parent_->Path() + "/" + Name();
}

bool GameObject::IsLive() const {
    return scene_ && scene_->IsLoaded() && IsAlive();
}

Component* GameObject::AddComponentInstance(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    Lifecycle::SetComponentOwner(raw, this);
    if (dynamic_cast<Transform*>(raw)) {
        ReplaceTransform(std::move(component));
        return raw;
    }
    components_.push_back(std::move(component));
    // The component has its owner and its place in the list before it wakes, so its hooks can
    // already query the object.
    if (auto* b = dynamic_cast<Behaviour*>(raw); b && IsLive() && ActiveInHierarchy())
        Lifecycle::WakeComponent(b);
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Component> transform) {
    auto* fresh = static_cast<Transform*>(transform.get());
    Transform* old = GetTransform();
    fresh->CopyPoseFrom(*old);
    ObjectAccess::MarkDestroyed(*old);
    // The old transform is moved out before the slot is refilled; assigning over it would delete
    // it at once instead of handing it to Bury.
    auto owned = std::move(components_.front());
    components_.front() = std::move(transform);
    Lifecycle::Bury(std::move(owned));
}

// With `wake` false the caller can finish the subtree first and must wake it itself.
GameObject* GameObject::AdoptChild(std::unique_ptr<GameObject> child, bool wake) {
    GameObject* raw = child.get();
    Lifecycle::PutInContainer(std::move(child), this, nullptr, -1);
    raw->GetTransform()->OnParentChanged();
    if (wake)
        Lifecycle::WakeTree(raw);
    return raw;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_)
        c->SetSceneRecursive(scene);
}

void GameObject::Reflect(Reflector& r) {
    Object::Reflect(r);
    r.Method("SetActive", &GameObject::SetActive);
}

} // namespace Engine
