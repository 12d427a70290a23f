#pragma once

#include "framework/Runtime/Tween/SimpleEffectTween.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"

namespace Brasko::Tween::Effect {

/// Fades a canvas group in (alpha to 1) and out (alpha to 0) over the preset's duration.
class SimpleEffectTween_Fade : public Base::SimpleEffectTween {
public:
    void Reflect(Engine::Reflector& r) override;

    /// When unset, the canvas group on the same object is taken at first use.
    Engine::Ref<Engine::UI::CanvasGroup> group;

protected:
    /// With `resetOnStart`, the object is switched on at alpha 0 at once.
    ::Tween::Tween Internal_EnableEffect(bool resetOnStart = true) override;
    /// With `resetOnStart`, the object is switched on at alpha 1 when the tween starts (after its delay).
    ::Tween::Tween Internal_DisableEffect(bool resetOnStart = true) override;

private:
    Engine::UI::CanvasGroup* Group();
};

} // namespace Brasko::Tween::Effect
