#pragma once

#include <vector>

#include "framework/Runtime/Tween/DisableModeType.h"
#include "framework/Runtime/Tween/InitModeType.h"
#include "framework/Runtime/Tween/SimpleEffectTween.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"

namespace Brasko::Tween::Effect::Helper {

/// Plays every effect tween on its object as one sequence, in priority order (lower first), each member
/// appended or joined as its sequence mode says. The sequence's own disable mode acts when the showing
/// sequence completes; hiding leaves it to each member's own disable mode.
class SimpleEffectSequence : public Engine::Behaviour {
public:
    Base::InitModeType InitMode() const { return initMode; }
    void SetInitMode(Base::InitModeType value) { initMode = value; }
    Base::DisableModeType DisableMode() const { return disableMode; }
    void SetDisableMode(Base::DisableModeType value) { disableMode = value; }

    /// None when the object has no member tweens.
    ::Tween::Sequence EnableEffect(bool resetOnStart = true);
    ::Tween::Sequence DisableEffect(bool resetOnStart = true);

    void Reflect(Engine::Reflector& r) override;

    std::vector<Engine::Ref<Base::SimpleEffectTween>> tweenList;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ::Tween::Sequence Build(bool show, bool resetOnStart);

    Base::InitModeType initMode = Base::InitModeType::None;
    Base::DisableModeType disableMode = Base::DisableModeType::None;
    ::Tween::Sequence _sequence;
};

} // namespace Brasko::Tween::Effect::Helper
