/*
 * Records the object's position in Start, then places it each frame at that point plus a
 * curve-scaled offset. The timer is reset only in Start, so enabling the object again continues
 * the motion.
 */
#include "framework/Runtime/Effect/SimpleFloatingEffectXYZ.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Effect {

ENGINE_REGISTER(SimpleFloatingEffectXYZ);

void SimpleFloatingEffectXYZ::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("moveAmount", moveAmount);
    r.Field("curve", curve);
    r.Field("duration", duration);
    r.Field("timer", timer);
    r.Field("initPos", initPos);
    r.Field("localPos", localPos);
}

void SimpleFloatingEffectXYZ::Awake() {
    _rt = GetComponent<Engine::UI::RectTransform>();
}

void SimpleFloatingEffectXYZ::Start() {
    timer = 0.0f;
    if (Engine::UI::RectTransform* rt = _rt.Get()) {
        const Engine::Vector2 anchored = rt->AnchoredPosition();
        initPos = {anchored.x, anchored.y, 0.0f};
    } else {
        initPos = GetTransform()->LocalPosition();
    }
    localPos = initPos;
}

void SimpleFloatingEffectXYZ::Update() {
    timer += Engine::Time::DeltaTime();
    // The remainder is carried over, so a long frame does not shift the phase: with duration 1,
    // 2.25 becomes 0.25.
    if (timer >= 2.0f * duration)
        timer -= 2.0f * duration;
    const float a = curve.Evaluate(timer / duration);
    // Computed from initPos, not the last position, so errors do not build up; a moveAmount.y of
    // 10 with a of 0.5 gives 5 above the start.
    localPos = initPos + moveAmount * a;
    if (Engine::UI::RectTransform* rt = _rt.Get())
        rt->SetAnchoredPosition({localPos.x, localPos.y});
    else
        GetTransform()->SetLocalPosition(localPos);
}

} // namespace Brasko::Effect
