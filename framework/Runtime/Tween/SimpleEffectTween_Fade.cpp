/*
 * Supplies the bare fade tweens for a canvas group, to which the base adds delay and ease. Showing
 * sets its start state immediately, while hiding with a reset waits until the tween starts. Both
 * get the group through Group, which looks it up once and keeps it.
 */
#include "framework/Runtime/Tween/SimpleEffectTween_Fade.h"

#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/UiTweens.h"

namespace Brasko::Tween::Effect {

ENGINE_REGISTER(SimpleEffectTween_Fade);

void SimpleEffectTween_Fade::Reflect(Engine::Reflector& r) {
    SimpleEffectTween::Reflect(r);
    r.Field("group", group);
}

Engine::UI::CanvasGroup* SimpleEffectTween_Fade::Group() {
    if (!group)
        group = GetComponent<Engine::UI::CanvasGroup>();
    return group.Get();
}

::Tween::Tween SimpleEffectTween_Fade::Internal_EnableEffect(bool resetOnStart) {
    Engine::UI::CanvasGroup* g = Group();
    // Done now and not in a start callback, so the object is already active but invisible during
    // the delay.
    if (resetOnStart && g) {
        GetGameObject()->SetActive(true);
        g->SetAlpha(0.0f);
    }
    return ::Tween::Fade(g, 1.0f, Preset().duration);
}

::Tween::Tween SimpleEffectTween_Fade::Internal_DisableEffect(bool resetOnStart) {
    Engine::UI::CanvasGroup* g = Group();
    // Without a reset, the plain fade starts from whatever alpha the group has.
    if (!resetOnStart || !g)
        return ::Tween::Fade(g, 0.0f, Preset().duration);
    // A tween takes its start value just before its start callback runs, so the reset start of 1 is
    // the tween's own start value as well as what the callback shows.
    Engine::Ref<Engine::UI::CanvasGroup> target(g);
    // The getter ignores the group's real alpha: a group standing at 0.4 still fades from 1 to 0.
    return ::Tween::To([] { return 1.0f; },
                       [target](float a) {
                           // The setter outlives this call, so it holds a reference by value and
                           // checks it at each step in case the group has gone.
                           if (Engine::UI::CanvasGroup* group = target.Get())
                               group->SetAlpha(a);
                       },
                       0.0f, Preset().duration)
        .SetTarget(g)
        .OnStart(Engine::BindLambda(this, [target](SimpleEffectTween_Fade* self) {
            self->GetGameObject()->SetActive(true);
            if (Engine::UI::CanvasGroup* group = target.Get())
                group->SetAlpha(1.0f);
        }));
}

} // namespace Brasko::Tween::Effect
