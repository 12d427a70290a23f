/*
 * Adds a small rotation to the current local rotation each frame, keeping no angle of its own, so
 * changes made to the rotation elsewhere are built upon.
 */
#include "framework/Runtime/Effect/SimpleRotateEffect.h"

#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Effect {

ENGINE_REGISTER(SimpleRotateEffect);

void SimpleRotateEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("speedX", speedX);
    r.Field("speedY", speedY);
    r.Field("speedZ", speedZ);
    r.Field("multiplier", multiplier);
}

void SimpleRotateEffect::Update() {
    // Scaling by frame time keeps the turn rate independent of frame rate: speedX 90, multiplier 2
    // and a 0.02 s frame give 3.6 degrees about x.
    const float scale = multiplier * Engine::Time::DeltaTime();
    Engine::Transform* t = GetTransform();
    // Multiplying on the right turns about the object's own axes.
    t->SetLocalRotation(t->LocalRotation() *
                        Engine::Quaternion::Euler(speedX * scale, speedY * scale, speedZ * scale));
}

} // namespace Brasko::Effect
