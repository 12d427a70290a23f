/*
 * Picks an object for reuse by scanning a list in order. Nothing records what was handed out: the
 * object's own active flag is the only mark of use, so a caller that leaves it inactive gets the
 * same object on the next call.
 */
#include "framework/Runtime/Helper/SimpleObjectPool.h"

#include <stdexcept>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Helper {

ENGINE_REGISTER(SimpleObjectPool);

Engine::GameObject* SimpleObjectPool::GetDisabled() const {
    if (objects.empty())
        throw std::logic_error("SimpleObjectPool on " + GetGameObject()->Path() + " has no objects");
    for (const auto& entry : objects) {
        Engine::GameObject* object = entry.Get();
        if (!object)
            throw std::logic_error("SimpleObjectPool on " + GetGameObject()->Path() +
                                   " holds a missing object");
        if (!object->ActiveSelf())
            return object;
    }
    // Reached only after the loop found every entry present and active, so the first one exists.
    return objects.front().Get();
}

void SimpleObjectPool::Reset() {
    objects.clear();
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < self->ChildCount(); ++i)
        objects.emplace_back(self->GetChild(i));
}

void SimpleObjectPool::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("objects", objects);
}

} // namespace Brasko::Helper
