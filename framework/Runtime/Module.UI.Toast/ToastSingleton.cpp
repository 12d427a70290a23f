/*
 * Moves one shared panel between a hidden and a shown place. Show restarts the whole cycle and
 * sets the timer; Update waits for the timer, then starts the slide out, whose completion
 * deactivates the panel. Both slides use the single tween field, and each kills its predecessor
 * first, so two never pull on the panel at once.
 */
#include "framework/Runtime/Module.UI.Toast/ToastSingleton.h"

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Brasko::Module::UI::Toast {

ENGINE_REGISTER(ToastSingleton);

void ToastSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("msgLabel", msgLabel);
    r.Field("target", target);
    r.Field("showPos", showPos);
    r.Field("hidePos", hidePos);
    r.Field("timer", timer);
    r.Field("config", config);
    r.Method("TestOpen", &ToastSingleton::TestOpen);
}

void ToastSingleton::Open(const std::string& msg) {
    ToastSingleton* toast = nullptr;
    if (TryGetInstance(toast))
        toast->Show(msg);
}

void ToastSingleton::TestOpen() {
    Show(TestText);
}

float ToastSingleton::Duration() const {
    // Without a config the slides get a duration of zero, and the callers fall back to linear
    // easing.
    return config ? config->duration : 0.0f;
}

void ToastSingleton::Show(const std::string& msg) {
    auto* panel = target.Get();
    if (!panel)
        return;
    // Must come before the panel is activated and placed: a slide out still running would go on
    // moving it and hide it on completion.
    _tween.Kill();
    if (auto* label = msgLabel.Get())
        label->SetText(msg);
    panel->GetGameObject()->SetActive(true);
    // Copies y as well as x, while the slides change x only, so the panel stays at the hidden
    // marker's height.
    if (auto* hidden = hidePos.Get())
        panel->SetAnchoredPosition(hidden->AnchoredPosition());
    // With no marker the target is the panel's own x, so it stays where it is.
    float shownX = showPos ? showPos->AnchoredPosition().x : panel->AnchoredPosition().x;
    _tween = ::Tween::AnchorPosX(panel, shownX, Duration())
                 .SetEase(config ? config->easeA : ::Tween::Ease::Linear);
    _tween.SetLink(GetGameObject());
    // The time includes the slide in: a timer of 2 s with a 0.3 s slide leaves about 1.7 s at
    // rest.
    timer.Set(timer.TargetTime);
}

void ToastSingleton::Update() {
    if (!timer.OnTime())
        return;
    auto* panel = target.Get();
    if (!panel)
        return;
    _tween.Kill();
    float hiddenX = hidePos ? hidePos->AnchoredPosition().x : panel->AnchoredPosition().x;
    _tween = ::Tween::AnchorPosX(panel, hiddenX, Duration())
                 .SetEase(config ? config->easeB : ::Tween::Ease::Linear);
    // Deactivation waits for the end of the slide; done at once, it would cut the movement off.
    // The target is looked up again because it may be gone by then.
    _tween.SetLink(GetGameObject()).OnComplete(Engine::BindLambda(this, [](ToastSingleton* self) {
        if (auto* p = self->target.Get())
            p->GetGameObject()->SetActive(false);
    }));
}

void ToastSingleton::Start() {
    // The panel starts inactive, whatever state it was authored in.
    _tween.Kill();
    if (auto* panel = target.Get())
        panel->GetGameObject()->SetActive(false);
}

} // namespace Brasko::Module::UI::Toast
