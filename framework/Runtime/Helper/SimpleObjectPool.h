#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Brasko::Helper {

/// Hands out a reusable child object. The pool never activates, deactivates or creates anything: the
/// caller activates and positions what it gets.
class SimpleObjectPool : public Engine::Behaviour {
public:
    /// The first inactive object (its own flag cleared); when all are active, the first one, which the
    /// caller then reuses although it is in use. Throws when the list is empty or holds a missing object,
    /// which is a broken scene setup.
    Engine::GameObject* GetDisabled() const;
    /// Refills the list with the pool object's direct children in child order (the editor's reset step).
    void Reset();

    void Reflect(Engine::Reflector& r) override;

    std::vector<Engine::Ref<Engine::GameObject>> objects;
};

} // namespace Brasko::Helper
