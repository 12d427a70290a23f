/*
 * Looks up the owner's transform, giving null for a component without an owner.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Transform.h"

namespace Engine {

Transform* Component::GetTransform() const {
    return gameObject_ ? gameObject_->GetTransform() : nullptr;
}

} // namespace Engine
