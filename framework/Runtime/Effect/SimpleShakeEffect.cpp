/*
 * Copies a shake preset into the tween library's settings and starts a position shake on the
 * target. Nothing is remembered between calls, so a second call does not stop the first shake.
 */
#include "framework/Runtime/Effect/SimpleShakeEffect.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Brasko::Effect {

ENGINE_REGISTER(SimpleShakeEffect);

void SimpleShakeEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("target", target);
    r.Field("tweenConfig", tweenConfig);
    r.Method("DoShake", &SimpleShakeEffect::DoShake);
}

::Tween::Tween SimpleShakeEffect::DoShake() {
    // Built once on the first call and shared by all instances; a component without a preset
    // shakes with the default values of ShakeTweenConfig.
    static const Data::ShakeTweenConfig fallback;
    const Data::ShakeTweenConfig& preset = tweenConfig ? *tweenConfig : fallback;
    ::Tween::ShakeSettings settings;
    settings.duration = preset.duration;
    settings.strength = preset.strength;
    settings.vibrato = preset.vibrato;
    settings.randomness = preset.randomness;
    settings.snapping = preset.snapping;
    settings.fadeOut = preset.fadeOut;
    settings.mode = preset.randomnessMode;
    return ::Tween::ShakePosition(target.Get(), settings);
}

} // namespace Brasko::Effect
