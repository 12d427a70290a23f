#pragma once

#include <vector>

#include "platform/engine/Object.h"

namespace Engine {

class GameObject;
class Scene;
class Transform;

/// A part of a game object. The object owns its components; a component never outlives it.
class Component : public Object {
public:
    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;

    // The object's queries, forwarded (defined in GameObject.h).
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend struct Lifecycle;
    GameObject* gameObject_ = nullptr;
};

} // namespace Engine

// The forwarded queries need the whole GameObject.
#include "platform/engine/GameObject.h"
