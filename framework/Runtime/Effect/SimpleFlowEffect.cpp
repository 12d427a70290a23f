/*
 * Moves the object in a straight line at a speed picked once in Start, and puts it back at
 * startPos when it comes close to endWorldPos. The first pass begins wherever the object stands,
 * as Start does not move it.
 */
#include "framework/Runtime/Effect/SimpleFlowEffect.h"

#include <cmath>

#include "framework/Runtime/Extensions/VectorExtension.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Effect {

ENGINE_REGISTER(SimpleFlowEffect);

void SimpleFlowEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("useLocalPos", useLocalPos);
    r.Field("startPos", startPos);
    r.Field("endPos", endPos);
    r.Field("speedRange", speedRange);
    r.Field("speed", speed);
    r.Field("vector", vector);
    r.Field("endWorldPos", endWorldPos);
}

void SimpleFlowEffect::Start() {
    speed = Extensions::VectorExtension::Random(speedRange);
    const Engine::Vector3 along = endPos - startPos;
    // Coinciding end points give a zero direction, which avoids normalising a vector without
    // length.
    vector = along.Magnitude() <= 1e-5f ? Engine::Vector3{} : along.Normalized();
    endWorldPos = useLocalPos ? endPos + GetTransform()->Position() : endPos;
}

void SimpleFlowEffect::Update() {
    Engine::Transform* t = GetTransform();
    const float step = speed * Engine::Time::DeltaTime();
    if (useLocalPos)
        t->SetLocalPosition(t->LocalPosition() + vector * step);
    else
        t->SetPosition(t->Position() + vector * step);
    // The tolerance is this frame's own step: speed 3 over 0.02 seconds gives 0.06. A smaller
    // fixed one could be jumped over.
    if (Engine::Vector3::Distance(t->Position(), endWorldPos) <= std::abs(step)) {
        if (useLocalPos)
            t->SetLocalPosition(startPos);
        else
            t->SetPosition(startPos);
    }
}

} // namespace Brasko::Effect
