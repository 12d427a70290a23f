#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"

namespace Brasko::Utility {

/// Relays animation-clip events ("EventCall" with an index) to callback lists set in scene data.
class AnimationEventHelper : public Engine::Behaviour {
public:
    std::vector<Engine::Event<>> events;

    /// Invokes events[id]; an index outside the list does nothing.
    void EventCall(int id);
    void Reflect(Engine::Reflector& r) override;
};

} // namespace Brasko::Utility
