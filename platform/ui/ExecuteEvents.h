#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {

/// Delivers an event to the handlers of type H on an object. Only handlers of enabled components on
/// active objects receive it; handlers that go away during the delivery are skipped.
class ExecuteEvents {
public:
    template <class H> static bool CanHandle(const GameObject* object) {
        if (!object || !object->ActiveInHierarchy())
            return false;
        for (auto* handler : object->GetComponents<H>())
            if (IsLive(handler))
                return true;
        return false;
    }

    /// Calls `call(handler)` on every live H of `object`; true when there was one.
    template <class H, class F> static bool Execute(GameObject* object, F&& call) {
        if (!object || !object->ActiveInHierarchy())
            return false;
        std::vector<Ref<Component>> targets;
        for (auto* handler : object->GetComponents<H>())
            if (auto* c = dynamic_cast<Component*>(handler); c && IsLive(handler))
                targets.emplace_back(c);
        for (auto& target : targets)
            if (Component* c = target.Get(); c && IsLive(dynamic_cast<H*>(c)))
                call(*dynamic_cast<H*>(c));
        return !targets.empty();
    }

    /// The first object from `start` up through its parents that has a live H, or null.
    template <class H> static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* o = start; o; o = o->Parent())
            if (CanHandle<H>(o))
                return o;
        return nullptr;
    }

    /// Delivers to the first object up from `start` that handles H; returns that object, or null.
    template <class H, class F> static GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
        GameObject* target = GetEventHandler<H>(start);
        if (target)
            Execute<H>(target, call);
        return target;
    }

private:
    template <class H> static bool IsLive(H* handler) {
        if (!handler)
            return false;
        if (auto* b = dynamic_cast<Behaviour*>(handler))
            return b->IsAlive() && b->IsActiveAndEnabled();
        auto* c = dynamic_cast<Component*>(handler);
        return c && c->IsAlive();
    }
};

} // namespace Engine::UI
