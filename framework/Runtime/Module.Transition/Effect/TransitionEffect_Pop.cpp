/*
 * Spins and scales one target transform, with both tweens joined so that they run together over
 * the same duration. Each call builds and returns a fresh sequence and keeps none, so whoever
 * receives it controls it. The canvas goes on at the start of the cover and off when the uncover
 * completes.
 */
#include "framework/Runtime/Module.Transition/Effect/TransitionEffect_Pop.h"

#include "platform/engine/Bind.h"
#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Brasko::Module::Transition::Effect {

ENGINE_REGISTER(TransitionEffect_Pop);

void TransitionEffect_Pop::Reflect(Engine::Reflector& r) {
    TransitionEffect::Reflect(r);
    r.Field("target", target);
}

::Tween::Sequence TransitionEffect_Pop::StartTransition() {
    SetCanvasActive(true);
    auto seq = ::Tween::Sequence::Create();
    if (Engine::Transform* t = target.Get()) {
        t->SetLocalScale({0.001f, 0.001f, 0.001f});
        t->SetLocalRotation(Engine::Quaternion::Identity());
        // FastBeyond360 makes the tween travel the whole 360 degrees; as a plain orientation 360
        // equals the identity set above, and nothing would turn.
        seq.Join(::Tween::LocalRotate(t, {0, 0, 360}, duration, ::Tween::RotateMode::FastBeyond360)
                     .SetEase(easeStart));
        seq.Join(::Tween::Scale(t, 1.0f, duration).SetEase(easeStart));
    }
    return seq;
}

::Tween::Sequence TransitionEffect_Pop::EndTransition() {
    auto seq = ::Tween::Sequence::Create();
    if (Engine::Transform* t = target.Get()) {
        seq.Join(::Tween::LocalRotate(t, {0, 0, -360}, duration, ::Tween::RotateMode::FastBeyond360)
                     .SetEase(easeEnd));
        seq.Join(::Tween::Scale(t, 0.0f, duration).SetEase(easeEnd));
    }
    seq.OnComplete(
        Engine::BindLambda(this, [](TransitionEffect_Pop* self) { self->SetCanvasActive(false); }));
    return seq;
}

} // namespace Brasko::Module::Transition::Effect
