/*
 * Keeps a timer and writes a curve-driven height to the object every frame. Start captures the
 * position that supplies x and z, while y is overwritten from the curve.
 */
#include "framework/Runtime/Effect/SimpleFloatingEffect.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Effect {

ENGINE_REGISTER(SimpleFloatingEffect);

void SimpleFloatingEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("height", height);
    r.Field("duration", duration);
    r.Field("offset", offset);
    r.Field("curve", curve);
    r.Field("timer", timer);
    r.Field("localPos", localPos);
}

void SimpleFloatingEffect::Awake() {
    _rt = GetComponent<Engine::UI::RectTransform>();
}

// Restarts the motion at the curve's value for 0, so offset first counts in Update.
void SimpleFloatingEffect::OnEnable() {
    timer = 0.0f;
    localPos.y = curve.Evaluate(0.0f) * height;
    WritePosition();
}

void SimpleFloatingEffect::Start() {
    timer = 0.0f;
    if (Engine::UI::RectTransform* rt = _rt.Get()) {
        const Engine::Vector2 anchored = rt->AnchoredPosition();
        localPos = {anchored.x, anchored.y, 0.0f};
    } else {
        localPos = GetTransform()->LocalPosition();
    }
}

void SimpleFloatingEffect::Update() {
    timer += Engine::Time::DeltaTime();
    // Subtracting the period keeps the excess: with duration 1, a timer of 2.1 becomes about 0.1,
    // not 0.
    if (timer >= 2.0f * duration)
        timer -= 2.0f * duration;
    // With offset 0 and duration 2, a timer of 2 reads the curve at 1, where the default key gives
    // the full height.
    localPos.y = curve.Evaluate(offset + timer / duration) * height;
    WritePosition();
}

void SimpleFloatingEffect::WritePosition() {
    if (Engine::UI::RectTransform* rt = _rt.Get())
        rt->SetAnchoredPosition({localPos.x, localPos.y});
    else
        GetTransform()->SetLocalPosition(localPos);
}

} // namespace Brasko::Effect
