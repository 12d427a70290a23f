#pragma once

#include <exception>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Engine {

class Scene;
class Object;

/// Runs a hook or callback; an exception is logged and ends only that call.
template <class F> void GuardedCall(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("a hook threw a non-standard exception");
    }
}

/// The engine's side of the lifecycle (see GameObject.h for the order). Engine internal.
struct Lifecycle {
    /// Wakes the active part of a live subtree as one batch.
    static void WakeTree(GameObject* root);
    static void WakeRoots(const std::vector<GameObject*>& roots);
    static void WakeComponent(Behaviour* b);
    /// OnDisable for every component of the subtree that had OnEnable.
    static void DisableTree(GameObject* root);
    static void DestroyObject(GameObject* object);
    static void DestroyComponent(Component* component);
    /// Removes everything of a scene (hooks included); the scene object itself is kept by the caller.
    static void DestroySceneObjects(Scene* scene);
    /// Update-phase lists: started, enabled behaviours of active live objects, ordered.
    static std::vector<Behaviour*> UpdateList();
    static void RunStarts();
    static void CallFixedUpdate(Behaviour* b) {
        GuardedCall([b] { b->FixedUpdate(); });
    }
    static void CallUpdate(Behaviour* b) {
        GuardedCall([b] { b->Update(); });
    }
    static void CallLateUpdate(Behaviour* b) {
        GuardedCall([b] { b->LateUpdate(); });
    }
    static bool Runnable(Behaviour* b);
    /// Keeps a removed object's memory until the end of the frame, so hooks still on the stack stay valid.
    static void Bury(std::unique_ptr<Object> object);
    static void SetComponentOwner(Component* c, GameObject* go);
    static void CopyEnabled(const Behaviour& from, Behaviour& to) { to.enabled_ = from.enabled_; }
    static void SetEnabledFlag(Behaviour& b, bool enabled) { b.enabled_ = enabled; }
    static std::unique_ptr<GameObject> TakeFromContainer(GameObject* object);
    static void PutInContainer(std::unique_ptr<GameObject> object, GameObject* parent, Scene* scene,
                               int index);
    static std::vector<std::unique_ptr<GameObject>>& Container(GameObject* object);
};

} // namespace Engine
