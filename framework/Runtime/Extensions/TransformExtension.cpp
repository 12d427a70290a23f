/*
 * Changes one coordinate of a transform by reading its whole position, letting a small lambda
 * overwrite one component and writing the vector back. The three setters differ only in that
 * lambda; Edit picks the space.
 */
#include "framework/Runtime/Extensions/TransformExtension.h"

#include "platform/engine/Transform.h"

namespace Brasko::Extensions {

namespace {

template <class Change> Engine::Transform* Edit(Engine::Transform* transform, bool isLocal, Change change) {
    Engine::Vector3 position = isLocal ? transform->LocalPosition() : transform->Position();
    change(position);
    // The write uses the same space as the read: a world position stored as local would move the
    // object under a displaced parent.
    if (isLocal)
        transform->SetLocalPosition(position);
    else
        transform->SetPosition(position);
    return transform;
}

} // namespace

Engine::Transform* TransformExtension::SetX(Engine::Transform* transform, float value, bool isLocal) {
    return Edit(transform, isLocal, [value](Engine::Vector3& p) { p.x = value; });
}

Engine::Transform* TransformExtension::SetY(Engine::Transform* transform, float value, bool isLocal) {
    return Edit(transform, isLocal, [value](Engine::Vector3& p) { p.y = value; });
}

Engine::Transform* TransformExtension::SetZ(Engine::Transform* transform, float value, bool isLocal) {
    return Edit(transform, isLocal, [value](Engine::Vector3& p) { p.z = value; });
}

} // namespace Brasko::Extensions
