#pragma once

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Tween/DisableModeType.h"
#include "framework/Runtime/Tween/InitModeType.h"
#include "framework/Runtime/Tween/SequenceModeType.h"
#include "platform/engine/Behaviour.h"
#include "platform/tween/Tween.h"

namespace Brasko::Tween::Effect::Base {

/// One show/hide tween of an interface object, put together in scene data: a subclass makes the bare
/// tween, this base gives it the preset's delay and ease (A showing, B hiding), runs one of the two when
/// the object is enabled, and deactivates or destroys the object when hiding completes. It keeps only
/// its latest tween and kills it when the object is disabled.
class SimpleEffectTween : public Engine::Behaviour {
public:
    InitModeType InitMode() const { return initMode; }
    void SetInitMode(InitModeType value) { initMode = value; }
    DisableModeType DisableMode() const { return disableMode; }
    void SetDisableMode(DisableModeType value) { disableMode = value; }
    const Data::EasePairTweenConfig* Config() const { return config; }
    void SetConfig(const Data::EasePairTweenConfig* value) { config = value; }
    SequenceModeType SequenceMode() const { return sequenceMode; }
    void SetSequenceMode(SequenceModeType value) { sequenceMode = value; }
    /// Order inside the object's effect sequence, lower first.
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }

    /// The showing tween with delay A and ease A; the previous tween is killed first.
    ::Tween::Tween EnableEffect(bool resetOnStart = true);
    /// The hiding tween with delay B and ease B; its completion applies the disable mode.
    ::Tween::Tween DisableEffect(bool resetOnStart = true);

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual ::Tween::Tween Internal_EnableEffect(bool resetOnStart = true) = 0;
    virtual ::Tween::Tween Internal_DisableEffect(bool resetOnStart = true) = 0;

    /// The preset, or the default one when none is set.
    const Data::EasePairTweenConfig& Preset() const;

    InitModeType initMode = InitModeType::None;
    DisableModeType disableMode = DisableModeType::None;
    const Data::EasePairTweenConfig* config = nullptr;
    SequenceModeType sequenceMode = SequenceModeType::None;
    int priority = 0;
    ::Tween::Tween _tween;
};

} // namespace Brasko::Tween::Effect::Base
