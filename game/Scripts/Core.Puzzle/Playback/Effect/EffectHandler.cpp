/*
 * Shows smoke puffs taken from object pools and shakes a camera pivot with tweens. Both the preset
 * shakes and the directly parameterized one are turned into the same settings and go through one
 * start routine, which first ends the running shake. The pivot's rest position, read on waking, is
 * the state they share: each shake is centred on it and an interrupted one is reset to it.
 */
#include "game/Scripts/Core.Puzzle/Playback/Effect/EffectHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/ShakeTweens.h"

namespace Tovrin::Core::Puzzle::Playback::Effect {

ENGINE_REGISTER(EffectHandler);

namespace {
// Static initialization makes the call at program start; the variable exists only to hold its
// result.
[[maybe_unused]] const bool Reset = EffectHandler::ResetAtStartup();
}

void EffectHandler::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("moveSmokePool", moveSmokePool);
    r.Field("kickSmokePool", kickSmokePool);
    r.Field("camShakePivot", camShakePivot);
    r.Field("shakeTween_explosion", shakeTween_explosion);
    r.Field("shakeTween_fall", shakeTween_fall);
}

void EffectHandler::Awake() {
    MonoSingleton::Awake();
    // Has to happen before any shake moves the pivot, or a displaced position would become the
    // rest. Without a pivot the rest stays at zero.
    if (auto* pivot = camShakePivot.Get())
        restPosition_ = pivot->LocalPosition();
}

// Position and rotation matter only for smoke; the shakes ignore them.
void EffectHandler::PlayEffect(EffectType effType, Engine::Vector2 pos, Engine::Quaternion rot) {
    switch (effType) {
    case EffectType::MoveSmoke:
        Spawn(moveSmokePool.Get(), pos, rot);
        break;
    case EffectType::KickSmoke:
        Spawn(kickSmokePool.Get(), pos, rot);
        break;
    case EffectType::Shake_Fall:
    case EffectType::Shake_Explosion: {
        const auto* preset = effType == EffectType::Shake_Fall ? shakeTween_fall : shakeTween_explosion;
        // Leaving before the start routine means a missing preset does not interrupt a shake
        // already running.
        if (!preset)
            return;
        ::Tween::ShakeSettings s;
        s.duration = preset->duration;
        s.strength = preset->strength;
        s.vibrato = preset->vibrato;
        s.randomness = preset->randomness;
        s.snapping = preset->snapping;
        s.fadeOut = preset->fadeOut;
        s.mode = preset->randomnessMode;
        StartShake(s, preset->delay);
        break;
    }
    }
}

void EffectHandler::ShakeCamera(float x, float y, int vibrato, float duration) {
    ::Tween::ShakeSettings s;
    s.duration = duration;
    s.strength = {x, y, 0.0f};
    s.vibrato = vibrato;
    s.randomness = 90.0f;
    s.snapping = false;
    s.fadeOut = true;
    s.mode = ::Tween::ShakeRandomnessMode::Harmonic;
    StartShake(s, 0.0f);
}

void EffectHandler::Spawn(Brasko::Helper::SimpleObjectPool* pool, Engine::Vector2 pos,
                          Engine::Quaternion rot) {
    if (!pool)
        return;
    // When the pool hands out no object, the puff is skipped.
    Engine::GameObject* smoke = pool->GetDisabled();
    if (!smoke)
        return;
    // Placed and turned while still inactive, so it does not appear for a moment where it was last
    // used.
    smoke->GetTransform()->SetPosition({pos.x, pos.y, 0.0f});
    smoke->GetTransform()->SetRotation(rot);
    smoke->SetActive(true);
}

// Killing the tween alone would leave the pivot at its last offset, so it is put back by hand.
void EffectHandler::KillShake() {
    shakeTween_.Kill();
    if (auto* pivot = camShakePivot.Get())
        pivot->SetLocalPosition(restPosition_);
}

void EffectHandler::StartShake(const ::Tween::ShakeSettings& settings, float delay) {
    // Comes before the delay begins, so the pivot waits at rest. It also happens when there is no
    // pivot to shake.
    KillShake();
    Engine::Transform* pivot = camShakePivot.Get();
    if (!pivot)
        return;
    // The shake moves the pivot around its rest position, never around wherever an earlier shake left it.
    Engine::Ref<Engine::Transform> ref(pivot);
    const Engine::Vector3 rest = restPosition_;
    // The start value is a captured copy of the rest position, while the setter looks the pivot up
    // on each write, because it may be destroyed during the shake.
    shakeTween_ = ::Tween::Shake([rest] { return rest; },
                                 [ref](Engine::Vector3 v) {
                                     if (auto* t = ref.Get())
                                         t->SetLocalPosition(v);
                                 },
                                 settings);
    shakeTween_.SetDelay(delay).SetLink(pivot->GetGameObject());
}

} // namespace Tovrin::Core::Puzzle::Playback::Effect
