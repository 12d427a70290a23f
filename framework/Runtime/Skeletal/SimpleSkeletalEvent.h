#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/skeletal/SkeletonComponent.h"

namespace Brasko::Skeletal {

/// Relays a skeleton component's start, end, complete and named-event notifications to callback lists
/// keyed by animation or event name.
class SimpleSkeletalEvent : public Engine::Behaviour {
public:
    struct AnimGroup {
        std::string name; // an animation name
        Engine::Event<> onEvent;
        void Reflect(Engine::Reflector& r);
    };
    struct EventGroup {
        std::string name; // a named event
        Engine::Event<> onEvent;
        void Reflect(Engine::Reflector& r);
    };

    Engine::Ref<::Skeletal::SkeletonComponent> animator;
    std::vector<AnimGroup> onStart;
    std::vector<AnimGroup> onEnd;
    std::vector<AnimGroup> onComplete;
    std::vector<EventGroup> onEvent;

    /// Fills animator from the own object when it is empty (what adding the component in an editor does).
    void Reset();
    void Reflect(Engine::Reflector& r) override;

    /// Invokes, in order, every group whose name equals `name` exactly.
    template <class Group> static void Fire(const std::vector<Group>& groups, const std::string& name) {
        for (const auto& g : groups)
            if (g.name == name)
                g.onEvent.Invoke();
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::Subscription> subscriptions_;
};

} // namespace Brasko::Skeletal
