/*
 * Scales an object up or down through one stored sequence, so at most one effect owned by this
 * component drives the scale. Enabling picks a direction from startMode, and disabling kills
 * whatever is running. Each effect kills its predecessor before building its own sequence and
 * returns the new one to the caller.
 */
#include "framework/Runtime/Effect/SimplePopEffect.h"

#include "framework/Runtime/Data/EasePairTweenConfigExtension.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Brasko::Effect {

ENGINE_REGISTER(SimplePopEffect);

void SimplePopEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("config", config);
    r.Field("startMode", startMode);
    r.Field("disabledScale", disabledScale);
    r.Method("EffectIn", &SimplePopEffect::EffectIn);
    r.Method("EffectOut", &SimplePopEffect::EffectOut);
    r.Method("OnSetDisable", &SimplePopEffect::OnSetDisable);
}

void SimplePopEffect::OnEnable() {
    if (startMode == FadeMode::Out)
        EffectOut();
    else if (startMode == FadeMode::In)
        EffectIn();
}

void SimplePopEffect::OnDisable() {
    _seq.Kill();
}

::Tween::Sequence SimplePopEffect::EffectIn() {
    _seq.Kill();
    const Data::EasePairTweenConfig& preset = Data::EasePairTweenConfigExtension::OrDefault(config);
    _seq = ::Tween::Sequence::Create();
    // The callback comes first in the sequence, so the object already sits at disabledScale while
    // delayA runs and the tween grows from there. Calling EffectIn on a fully shown object
    // therefore makes it shrink at once and pop in again.
    _seq.SetLink(GetGameObject())
        .AppendCallback(Engine::BindLambda(this,
                                           [](SimplePopEffect* self) {
                                               self->GetGameObject()->SetActive(true);
                                               self->GetTransform()->SetLocalScale(self->disabledScale);
                                           }))
        .Append(::Tween::Scale(GetTransform(), Engine::Vector3::One(), preset.duration)
                    .SetEase(preset.easeA)
                    .SetDelay(preset.delayA));
    return _seq;
}

::Tween::Sequence SimplePopEffect::EffectOut() {
    // ActiveSelf looks at the object's own switch, not its parents'. The check comes before Kill,
    // so an early return leaves the stored sequence untouched.
    if (!GetGameObject()->ActiveSelf())
        return {};
    _seq.Kill();
    const Data::EasePairTweenConfig& preset = Data::EasePairTweenConfigExtension::OrDefault(config);
    _seq = ::Tween::Sequence::Create();
    // Nothing sets a starting scale here: an EffectOut that interrupts EffectIn shrinks from the
    // size reached so far. The object goes off only on completion, so it stays active through
    // delayB and the whole shrink.
    _seq.SetLink(GetGameObject())
        .Append(::Tween::Scale(GetTransform(), disabledScale, preset.duration)
                    .SetEase(preset.easeB)
                    .SetDelay(preset.delayB))
        .OnComplete(
            Engine::BindLambda(this, [](SimplePopEffect* self) { self->GetGameObject()->SetActive(false); }));
    return _seq;
}

} // namespace Brasko::Effect
