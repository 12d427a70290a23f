/*
 * Alternates between two fixed orientations, with rotSwitch recording which one is showing and the
 * timer being set again after each switch.
 */
#include "framework/Runtime/Effect/SimpleStepRotateEffect.h"

#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Effect {

ENGINE_REGISTER(SimpleStepRotateEffect);

void SimpleStepRotateEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("rotationA", rotationA);
    r.Field("rotationB", rotationB);
    r.Field("interval", interval);
    r.Field("rotSwitch", rotSwitch);
    r.Field("timer", timer);
}

void SimpleStepRotateEffect::Start() {
    timer.Set(interval);
    GetTransform()->SetRotation(Engine::Quaternion::Euler(rotationA));
    // False means A is showing, so the first step goes to B. Start overwrites any value loaded for
    // this flag or the timer.
    rotSwitch = false;
}

void SimpleStepRotateEffect::Update() {
    if (!timer.OnTime())
        return;
    // Each step sets an absolute rotation, so no error builds up over many switches.
    GetTransform()->SetRotation(Engine::Quaternion::Euler(rotSwitch ? rotationA : rotationB));
    rotSwitch = !rotSwitch;
    timer.Set(interval);
}

} // namespace Brasko::Effect
