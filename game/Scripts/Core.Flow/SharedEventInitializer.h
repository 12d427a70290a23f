#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/shared/Event.h"

namespace Tovrin::Core::Flow {

/// Raises the start-up events once, and seeds the entity-state event with an empty payload. Survives scene
/// loads.
class SharedEventInitializer : public Engine::Behaviour {
public:
    std::vector<Shared::VoidEvent*> events;
    Shared::StringEvent* onEntityStateChange = nullptr;

    void Call();
    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Tovrin::Core::Flow
