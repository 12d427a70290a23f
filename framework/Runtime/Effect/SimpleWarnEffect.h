#pragma once

#include "framework/Runtime/Tween/DefaultTweenValue.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"

namespace Brasko::Effect {

/// A warning wobble: the object swings along its local x between -strength/2 and +strength/2,
/// `vibrateCount` moves in `duration`, then (with `disableOnEnd`) fades out and switches off. It plays
/// whenever its object is enabled.
class SimpleWarnEffect : public Engine::Behaviour {
public:
    void DoWarn();

    void Reflect(Engine::Reflector& r) override;

    int vibrateCount = 5;
    float duration = 1.0f;
    float strength = 1.0f;
    bool disableOnEnd = true;
    Tween::DefaultTweenValue fadeOutTween;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::CanvasGroup> _group;
    ::Tween::Sequence _seq;
};

} // namespace Brasko::Effect
