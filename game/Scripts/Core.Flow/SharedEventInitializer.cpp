/*
 * Moves its object out of scene unloading and raises the listed events in Awake, in list order and
 * skipping null entries. The entity-state event follows in Start through Call, which is also
 * registered by name so it can be invoked again.
 */
#include "game/Scripts/Core.Flow/SharedEventInitializer.h"

#include "platform/engine/Destroy.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Flow {

ENGINE_REGISTER(SharedEventInitializer);

void SharedEventInitializer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("events", events);
    r.Field("onEntityStateChange", onEntityStateChange);
    r.Method("Call", &SharedEventInitializer::Call);
}

void SharedEventInitializer::Awake() {
    Engine::DontDestroyOnLoad(GetGameObject());
    for (auto* e : events)
        if (e)
            e->Raise();
}

void SharedEventInitializer::Start() {
    Call();
}

void SharedEventInitializer::Call() {
    if (onEntityStateChange)
        onEntityStateChange->Raise("{}");
}

} // namespace Tovrin::Core::Flow
