/*
 * Runs one alpha tween at a time on the object's canvas group. OnEnable, the public fades and the
 * toggle all end in Fade, which replaces the tween held in _tween; disabling the object kills it.
 */
#include "framework/Runtime/Effect/SimpleFadeEffect.h"

#include "framework/Runtime/Data/EasePairTweenConfigExtension.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UiTweens.h"

namespace Brasko::Effect {

ENGINE_REGISTER(SimpleFadeEffect);

void SimpleFadeEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("group", group);
    r.Field("config", config);
    r.Field("startFadeMode", startFadeMode);
    r.Method("FadeIn", &SimpleFadeEffect::FadeIn);
    r.Method("FadeOut", &SimpleFadeEffect::FadeOut);
    r.Method("ToggleFadeEffect", &SimpleFadeEffect::ToggleFadeEffect);
}

void SimpleFadeEffect::OnEnable() {
    if (startFadeMode == FadeMode::Out)
        FadeOut(true);
    else if (startFadeMode == FadeMode::In)
        FadeIn(true);
}

void SimpleFadeEffect::OnDisable() {
    _tween.Kill();
}

::Tween::Tween SimpleFadeEffect::FadeIn(bool clearOnStart) {
    return Fade(true, clearOnStart);
}

::Tween::Tween SimpleFadeEffect::FadeOut(bool clearOnStart) {
    return Fade(false, clearOnStart);
}

// Passes false, so the object's alpha and active state are left as they are before the tween
// starts.
void SimpleFadeEffect::ToggleFadeEffect(bool fadeIn) {
    if (fadeIn)
        FadeIn(false);
    else
        FadeOut(false);
}

::Tween::Tween SimpleFadeEffect::Fade(bool in, bool clearOnStart) {
    // Looked up on every call, so a group added later is found.
    group = GetComponent<Engine::UI::CanvasGroup>();
    // Activation may run OnEnable, which can start a fade of its own. The alpha is therefore set
    // after it, and the Kill below removes that nested tween before the requested one is made.
    if (clearOnStart) {
        GetGameObject()->SetActive(true);
        if (Engine::UI::CanvasGroup* g = group.Get())
            g->SetAlpha(in ? 0.0f : 1.0f);
    }
    _tween.Kill();
    const Data::EasePairTweenConfig& preset = Data::EasePairTweenConfigExtension::OrDefault(config);
    _tween = ::Tween::Fade(group.Get(), in ? 1.0f : 0.0f, preset.duration)
                 .SetEase(preset.GetEase(in))
                 .SetDelay(in ? preset.delayA : preset.delayB);
    // Only a fade out gets this callback, since after a fade in the object must stay on.
    if (!in)
        _tween.OnComplete(Engine::BindLambda(
            this, [](SimpleFadeEffect* self) { self->GetGameObject()->SetActive(false); }));
    return _tween;
}

} // namespace Brasko::Effect
