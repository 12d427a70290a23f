#pragma once

#include "framework/Runtime/Core/MonoSingleton.h"
#include "framework/Runtime/Data/ShakeTweenConfig.h"
#include "framework/Runtime/Helper/SimpleObjectPool.h"
#include "game/Scripts/Core.Puzzle/Playback/Effect/EffectType.h"
#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Transform.h"
#include "platform/tween/ShakeTweens.h"
#include "platform/tween/Tween.h"

namespace Tovrin::Core::Puzzle::Playback::Effect {

/// The puzzle scene's smoke puffs and camera shakes. Callers reach it through `Instance` and skip the
/// effect when there is none. One shake runs at a time; the pivot is put back at its rest position
/// whenever a shake ends early or a new one replaces it, so repeated shakes never move the board.
class EffectHandler : public Brasko::Core::MonoSingleton<EffectHandler> {
public:
    Engine::Ref<Brasko::Helper::SimpleObjectPool> moveSmokePool;
    Engine::Ref<Brasko::Helper::SimpleObjectPool> kickSmokePool;
    Engine::Ref<Engine::Transform> camShakePivot;
    const Brasko::Data::ShakeTweenConfig* shakeTween_explosion = nullptr;
    const Brasko::Data::ShakeTweenConfig* shakeTween_fall = nullptr;

    void PlayEffect(EffectType effType, Engine::Vector2 pos, Engine::Quaternion rot);
    void ShakeCamera(float x, float y, int vibrato, float duration);

    /// The running shake, or a dead handle.
    const ::Tween::Tween& ShakeTween() const { return shakeTween_; }
    /// The pivot's position when no shake runs.
    Engine::Vector3 RestPosition() const { return restPosition_; }

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;

private:
    void Spawn(Brasko::Helper::SimpleObjectPool* pool, Engine::Vector2 pos, Engine::Quaternion rot);
    void StartShake(const ::Tween::ShakeSettings& settings, float delay);
    void KillShake();

    ::Tween::Tween shakeTween_;
    Engine::Vector3 restPosition_{};
};

} // namespace Tovrin::Core::Puzzle::Playback::Effect
