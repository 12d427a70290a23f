/*
 * Removes objects, either queued on the current world or at once, and moves roots into the kept
 * scene. Both ways of destroying share the same guards, which leave null, dead and refused objects
 * alone. The teardown itself is done by Lifecycle.
 */
#include "platform/engine/Destroy.h"

#include "platform/engine/Asset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/engine/detail/Lifecycle.h"
#include "platform/engine/detail/WorldState.h"

namespace Engine {
namespace {

bool Refused(Object* object) {
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroy: a transform goes only with its object; destroy the game object instead");
        return true;
    }
    if (dynamic_cast<Asset*>(object)) {
        Log::Error("Destroy: assets live for the whole run");
        return true;
    }
    return false;
}

} // namespace

void Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive() || Refused(object))
        return;
    World* w = World::Current();
    if (!w) {
        // With no world there is no queue to wait in, so the delay is ignored.
        DestroyImmediate(object);
        return;
    }
    w->Internal().pendingDestroy.push_back({Ref<Object>(object), Time::TimeSinceStart() + delaySeconds});
}

void DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive() || Refused(object))
        return;
    if (auto* go = dynamic_cast<GameObject*>(object))
        Lifecycle::DestroyObject(go);
    else if (auto* c = dynamic_cast<Component*>(object))
        Lifecycle::DestroyComponent(c);
}

void DontDestroyOnLoad(GameObject* object) {
    World* w = World::Current();
    if (!w || !object || !object->IsAlive())
        return;
    // The climb to the root means that a child takes its whole hierarchy along.
    GameObject* root = object;
    while (root->Parent())
        root = root->Parent();
    Scene* kept = w->KeptScene();
    if (root->GetScene() == kept || !root->GetScene())
        return;
    // Ownership sits in this local between the two containers, so nothing should return before it
    // is handed on.
    auto owned = Lifecycle::TakeFromContainer(root);
    Lifecycle::PutInContainer(std::move(owned), nullptr, kept, -1);
}

} // namespace Engine
