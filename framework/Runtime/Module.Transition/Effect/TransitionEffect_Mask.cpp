/*
 * Shrinks and regrows the target rectangle by handing a size tween to CoverSteps, together with
 * the loading group and the two sounds, and keeps the combined sequence in _seq for the next call
 * to kill. StartTransition turns the canvas on and the completion callback of EndTransition turns
 * it off, so the cover stays up until an uncover has run to its end.
 */
#include "framework/Runtime/Module.Transition/Effect/TransitionEffect_Mask.h"

#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "framework/Runtime/Module.Transition/Effect/CoverSteps.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Brasko::Module::Transition::Effect {

ENGINE_REGISTER(TransitionEffect_Mask);

void TransitionEffect_Mask::Reflect(Engine::Reflector& r) {
    TransitionEffect::Reflect(r);
    r.Field("radius", radius);
    r.Field("target", target);
    r.Field("loadingGroup", loadingGroup);
    r.Field("canvasGroupDuration", canvasGroupDuration);
    r.Field("fadeStartSfx", fadeStartSfx);
    r.Field("fadeEndSfx", fadeEndSfx);
}

::Tween::Sequence TransitionEffect_Mask::StartTransition() {
    SetCanvasActive(true);
    const CoverSteps steps{loadingGroup.Get(), canvasGroupDuration, fadeStartSfx, fadeEndSfx};
    // The tween names only its end size, so the start size is set here: with the default 652 it
    // runs from 652 by 652 to 0 by 0, whatever size an earlier run left.
    if (Engine::UI::RectTransform* rt = target.Get())
        rt->SetSizeDelta({radius, radius});
    steps.ShowLoadingGroup();
    _seq.Kill();
    _seq = steps.Cover(GetGameObject(),
                       ::Tween::SizeDelta(target.Get(), {0.0f, 0.0f}, duration).SetEase(easeStart));
    return _seq;
}

::Tween::Sequence TransitionEffect_Mask::EndTransition() {
    const CoverSteps steps{loadingGroup.Get(), canvasGroupDuration, fadeStartSfx, fadeEndSfx};
    _seq.Kill();
    _seq = steps.Uncover(
        GetGameObject(), ::Tween::SizeDelta(target.Get(), {radius, radius}, duration).SetEase(easeEnd),
        Engine::BindLambda(this, [](TransitionEffect_Mask* self) { self->SetCanvasActive(false); }));
    return _seq;
}

} // namespace Brasko::Module::Transition::Effect
