#pragma once

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Effect/FadeMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/tween/Sequence.h"

namespace Brasko::Effect {

/// Pops its object in (from a tiny scale to 1) and out (back to the tiny scale, then off).
class SimplePopEffect : public Engine::Behaviour {
public:
    /// Switches the object on at `disabledScale`, then scales to 1 with delay and ease A.
    ::Tween::Sequence EffectIn();
    /// None when the object is not active itself; else scales to `disabledScale` with delay and ease B
    /// and switches the object off.
    ::Tween::Sequence EffectOut();
    void OnSetDisable() { EffectOut(); }

    void Reflect(Engine::Reflector& r) override;

    const Data::EasePairTweenConfig* config = nullptr;
    FadeMode startMode = FadeMode::In;
    Engine::Vector3 disabledScale{0.0001f, 0.0001f, 0.0001f};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ::Tween::Sequence _seq;
};

} // namespace Brasko::Effect
