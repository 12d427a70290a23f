#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeRegistry.h"

namespace Engine {

class Scene;
class Transform;

/// A node of the object tree: a name, an active flag, a transform, components and child objects.
///
/// The lifecycle, stated once (the engine tests prove it with a recording component):
/// - Waking. When objects become live (a scene load, Instantiate, AddComponent, SetActive(true) making them
///   active in the hierarchy, SetEnabled(true)), the affected components are visited object by object in
///   hierarchy order (depth first, a parent before its children, components in the order they were added);
///   each gets Awake (once in its life) and then, when enabled, OnEnable. Within one such batch a lower
///   per-class execution order wakes first. Inactive objects do not wake until they are activated.
/// - Start runs in the Start phase of the frame for every enabled component that has woken and not
///   started, in wake order; so an object created during Update starts, and first updates, next frame.
/// - FixedUpdate, Update and LateUpdate run for every started, enabled component of an active object, in
///   hierarchy order over the loaded scenes in load order and then the objects kept across loads; a lower
///   execution order runs earlier.
/// - SetActive(false) and SetEnabled(false) give OnDisable to each component that had OnEnable, in
///   hierarchy order.
/// - Destroy marks an object or component and the end of the frame removes it; DestroyImmediate removes it
///   at once. Removal gives OnDisable (to components that had OnEnable) and then OnDestroy (to components
///   that woke), children before their parents, components in the order added; then every Ref to the
///   subtree reads as none. Unloading a scene, a single load and the end of the world remove objects the
///   same way, root by root.
/// - An exception from any hook is logged as an error and ends only that hook.
class GameObject final : public Object {
public:
    /// A new object under `parent`, or a root of the active scene.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    /// An object that belongs to no scene and never wakes (prefab templates, objects being built); the
    /// caller owns it until it adopts it into a scene or under a parent.
    static std::unique_ptr<GameObject> CreateDetached(std::string name = "GameObject");
    ~GameObject() override;

    Transform* GetTransform() const;
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active. Kept up to date when an object's own flag or its place in
    /// the tree changes, so that reading it (every object, every frame) costs nothing.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// A running count of the objects whose active-in-hierarchy flag has been worked out, so that tests and
    /// benchmarks can show the work stays linear in the objects a change reaches.
    static std::uint64_t HierarchyVisits();
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// The scene the object lives in; null for detached objects.
    Scene* GetScene() const;
    GameObject* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* GetChild(int index) const;
    /// Names from the root: "Canvas/Panel/Undo".
    std::string Path() const;
    /// True while the object is in a loaded scene (so its components wake and update).
    bool IsLive() const;

    /// Adds a component of type T (woken at once on a live, active object). A Transform subclass replaces
    /// the object's transform, keeping the links and the local pose.
    template <class T> T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
        TypeRegistry::Ensure<T>();
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        AddComponentInstance(std::move(owned));
        return raw;
    }
    /// Adds an already created component; the engine's loaders and copies use this.
    Component* AddComponentInstance(std::unique_ptr<Component> component);
    /// The components in the order added (the transform first).
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    /// First component that is a T (a subclass or an implementation of an interface T).
    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    template <class T> bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        return out;
    }
    /// This object first, then its descendants depth first; inactive ones only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return nullptr;
        if (auto* t = GetComponent<T>())
            return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    /// This object first, then its ancestors; inactive ones only when asked.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (includeInactive || o->ActiveInHierarchy())
                if (auto* t = o->GetComponent<T>())
                    return t;
        return nullptr;
    }

    /// Puts a detached object under this one as the last child (waking it, when asked, if this one is live).
    GameObject* AdoptChild(std::unique_ptr<GameObject> child, bool wake = true);
    void Reflect(Reflector& r) override;

private:
    friend class Transform;
    friend class Scene;
    friend struct Lifecycle;
    GameObject() = default;

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy())
            return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        for (auto& child : children_)
            child->CollectInChildren(out, includeInactive);
    }
    void ReplaceTransform(std::unique_ptr<Component> transform);
    void SetSceneRecursive(Scene* scene);
    /// Works the flag out again after a change of the own flag or of the parent, and below where it changed.
    void RefreshActiveInHierarchy();

    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
};

// Component's forwarded queries.
template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

} // namespace Engine
