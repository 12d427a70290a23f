/*
 * Moves its own transform to a followed one, in the one engine callback that `mode` selects. Trace
 * works out all three axes first and then writes the position once.
 */
#include "framework/Runtime/Utility/SimpleTraceTarget.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Utility {

ENGINE_REGISTER(SimpleTraceTarget);

void SimpleTraceTarget::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("target", target);
    r.Field("mode", mode);
    r.Field("pivot", pivot);
    r.Field("lockX", lockX);
    r.Field("lockY", lockY);
    r.Field("lockZ", lockZ);
    r.Field("useMinMax", useMinMax);
    r.Field("min", min);
    r.Field("max", max);
}

// Sets the bounds only; they take effect while `useMinMax` is on.
void SimpleTraceTarget::SetMinMax(Engine::Vector3 newMin, Engine::Vector3 newMax) {
    min = newMin;
    max = newMax;
}

void SimpleTraceTarget::Update() {
    if (mode == UpdateMode::EachFrame)
        Trace();
}

void SimpleTraceTarget::LateUpdate() {
    if (mode == UpdateMode::LateInFrame)
        Trace();
}

void SimpleTraceTarget::FixedUpdate() {
    if (mode == UpdateMode::PhysicsStep)
        Trace();
}

void SimpleTraceTarget::Trace() {
    // With no target the object stays where it is.
    Engine::Transform* followed = target.Get();
    if (!followed)
        return;
    Engine::Vector3 own = GetTransform()->Position();
    Engine::Vector3 goal = followed->Position();
    // A locked axis returns its own coordinate before pivot and bounds come in, so neither can
    // shift it.
    auto axis = [this](bool locked, float mine, float theirs, float pivotPart, float lo, float hi) {
        if (locked)
            return mine;
        float v = theirs + pivotPart;
        // The bounds apply after the pivot: target 9 plus pivot 3 gives 12, and a maximum of 10
        // makes it 10.
        if (useMinMax) {
            if (v < lo)
                v = lo;
            else if (v > hi)
                v = hi;
        }
        return v;
    };
    GetTransform()->SetPosition({axis(lockX, own.x, goal.x, pivot.x, min.x, max.x),
                                 axis(lockY, own.y, goal.y, pivot.y, min.y, max.y),
                                 axis(lockZ, own.z, goal.z, pivot.z, min.z, max.z)});
}

} // namespace Brasko::Utility
