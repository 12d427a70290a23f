#pragma once

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Effect/FadeMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace Brasko::Effect {

/// Fades its object's canvas group in or out; fading out switches the object off at the end.
class SimpleFadeEffect : public Engine::Behaviour {
public:
    /// With `clearOnStart`, the object is switched on at alpha 0 first; alpha to 1 with delay and ease A.
    ::Tween::Tween FadeIn(bool clearOnStart = true);
    /// With `clearOnStart`, the object is switched on at alpha 1 first; alpha to 0 with delay and ease B.
    ::Tween::Tween FadeOut(bool clearOnStart = true);
    void ToggleFadeEffect(bool fadeIn);

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::UI::CanvasGroup> group;
    const Data::EasePairTweenConfig* config = nullptr;
    FadeMode startFadeMode = FadeMode::None;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ::Tween::Tween Fade(bool in, bool clearOnStart);

    ::Tween::Tween _tween;
};

} // namespace Brasko::Effect
