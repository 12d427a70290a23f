#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Reflector.h"

namespace Brasko::Utility::Pooling::Base {

/// Hands out a reusable child component of type T; the same rule as the object pool, testing the active
/// flag of each component's object. The pool never activates, deactivates or creates anything.
template <class T> class SimplePoolT : public Engine::Behaviour {
public:
    /// The first component whose object is inactive; when all are active, the first one. Throws when the
    /// list is empty or holds a missing component, which is a broken scene setup.
    T* GetDisabled() const {
        if (objects.empty())
            Fail("has no objects");
        for (const auto& entry : objects) {
            T* item = entry.Get();
            if (!item)
                Fail("holds a missing component");
            if (!item->GetGameObject()->ActiveSelf())
                return item;
        }
        return objects.front().Get();
    }

    /// Refills the list from the direct children in child order: each child's first T, none when it has
    /// none (the editor's reset step).
    void Reset() {
        objects.clear();
        Engine::GameObject* self = GetGameObject();
        for (int i = 0; i < self->ChildCount(); ++i)
            objects.emplace_back(self->GetChild(i)->template GetComponent<T>());
    }

    void Reflect(Engine::Reflector& r) override {
        Behaviour::Reflect(r);
        r.Field("objects", objects);
    }

    std::vector<Engine::Ref<T>> objects;

private:
    [[noreturn]] void Fail(const char* problem) const {
        throw std::logic_error("Pool on " + GetGameObject()->Path() + " " + problem);
    }
};

} // namespace Brasko::Utility::Pooling::Base
