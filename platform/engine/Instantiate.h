#pragma once

#include <type_traits>

#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Math/Vector3.h"

namespace Engine {

class Object;
class GameObject;
class Component;
class Transform;
class Prefab;

/// Deep-copies an object tree (a live object or a prefab's template) under `parent`, or as a root of the
/// active scene. The copy keeps the original's local pose, its root is named "<name>(Clone)", and every
/// reference inside the copy that pointed into the original tree points to the copy's counterpart
/// (references to outside objects and assets are kept). The copy wakes at once when it is live.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab* prefab, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

/// Copies the component's whole object and returns the copy's counterpart of the component.
Component* InstantiateComponent(const Component* original, Transform* parent);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, Transform* parent = nullptr) {
    return static_cast<T*>(InstantiateComponent(original, parent));
}

} // namespace Engine
