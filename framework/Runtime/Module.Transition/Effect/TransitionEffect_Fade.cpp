/*
 * Covers the screen by fading a canvas group to alpha 1 and uncovers it by fading back to 0, while
 * CoverSteps adds the sounds and the loading group. The running sequence is kept in `_seq` and
 * killed before its successor is built, so the two do not drive the same alphas together.
 */
#include "framework/Runtime/Module.Transition/Effect/TransitionEffect_Fade.h"

#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "framework/Runtime/Module.Transition/Effect/CoverSteps.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Brasko::Module::Transition::Effect {

ENGINE_REGISTER(TransitionEffect_Fade);

void TransitionEffect_Fade::Reflect(Engine::Reflector& r) {
    TransitionEffect::Reflect(r);
    r.Field("target", target);
    r.Field("loadingGroup", loadingGroup);
    r.Field("canvasGroupDuration", canvasGroupDuration);
    r.Field("fadeStartSfx", fadeStartSfx);
    r.Field("fadeEndSfx", fadeEndSfx);
}

::Tween::Sequence TransitionEffect_Fade::StartTransition() {
    SetCanvasActive(true);
    // The values follow the field order of CoverSteps. The two sounds have the same type, so
    // swapping them would still compile.
    const CoverSteps steps{loadingGroup.Get(), canvasGroupDuration, fadeStartSfx, fadeEndSfx};
    // Starting from 0 gives the full fade even if the last uncover was cut short.
    if (Engine::UI::CanvasGroup* group = target.Get())
        group->SetAlpha(0.0f);
    steps.ShowLoadingGroup();
    _seq.Kill();
    _seq = steps.Cover(GetGameObject(), ::Tween::Fade(target.Get(), 1.0f, duration).SetEase(easeStart));
    return _seq;
}

::Tween::Sequence TransitionEffect_Fade::EndTransition() {
    const CoverSteps steps{loadingGroup.Get(), canvasGroupDuration, fadeStartSfx, fadeEndSfx};
    // No alpha is reset here, so uncovering sets off from the value the group has now.
    _seq.Kill();
    _seq = steps.Uncover(
        GetGameObject(), ::Tween::Fade(target.Get(), 0.0f, duration).SetEase(easeEnd),
        Engine::BindLambda(this, [](TransitionEffect_Fade* self) { self->SetCanvasActive(false); }));
    return _seq;
}

} // namespace Brasko::Module::Transition::Effect
