/*
 * Drives a button's press animation, events and enabled look. Pointer handlers, shortcuts and
 * submit all check isEnabled before they animate or raise anything. Every scale animation goes
 * through the one sequence _seq, and starting a new one kills the one before. The use flags
 * silence single events without stopping the animation.
 */
#include "framework/Runtime/Utility/CustomButton.h"

#include "framework/Runtime/Data/ButtonTweenConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Brasko::Utility {

ENGINE_REGISTER(CustomButton);

namespace {
// The shared defaults are built once, on first use, and live for the whole program, so the
// returned reference stays valid.
const Data::ButtonTweenConfig& ConfigOrDefault(const Data::ButtonTweenConfig* config) {
    static const Data::ButtonTweenConfig defaults;
    return config ? *config : defaults;
}
} // namespace

void CustomButton::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("isEnabled", isEnabled);
    r.Field("canvasGroup", canvasGroup);
    r.Field("disabledAlpha", disabledAlpha);
    r.Field("clickBtn", clickBtn);
    r.Field("config", config);
    r.Field("useClick", useClick);
    r.Field("useDown", useDown);
    r.Field("useUp", useUp);
    r.Field("onEnableStateChanged", onEnableStateChanged);
    r.Field("onPointerClick", onPointerClick);
    r.Field("onPointerDown", onPointerDown);
    r.Field("onPointerUp", onPointerUp);
    r.Method("ShortcutClick", &CustomButton::ShortcutClick);
    r.Method("SetIsEnabled", &CustomButton::SetIsEnabled);
}

::Tween::Tween CustomButton::DownUpTween(bool isDown) {
    const auto& preset = ConfigOrDefault(config);
    Engine::Transform* t = GetTransform();
    if (isDown)
        return ::Tween::Scale(t, preset.DownAmount(), preset.DownDuration()).SetEase(preset.DownEase());
    return ::Tween::Scale(t, Engine::Vector3{1, 1, 1}, preset.UpDuration()).SetEase(preset.UpEase());
}

// The running sequence is killed first; otherwise a quick release would have two tweens pulling
// the same scale in opposite directions.
void CustomButton::Play(bool isDown) {
    _seq.Kill();
    _seq = ::Tween::Sequence::Create();
    _seq.SetLink(GetGameObject());
    _seq.Append(DownUpTween(isDown));
}

// Appended tweens run one after the other, so the release starts once the press has finished.
void CustomButton::PressAndRelease() {
    _seq.Kill();
    _seq = ::Tween::Sequence::Create();
    _seq.SetLink(GetGameObject());
    _seq.Append(DownUpTween(true));
    _seq.Append(DownUpTween(false));
}

void CustomButton::OnPointerDown(Engine::UI::PointerEventData&) {
    if (!isEnabled)
        return;
    Play(true);
    if (useDown)
        onPointerDown.Invoke();
}

void CustomButton::OnPointerUp(Engine::UI::PointerEventData&) {
    if (!isEnabled)
        return;
    Play(false);
    if (useUp)
        onPointerUp.Invoke();
}

// The clickBtn filter applies to clicks only; the down and up handlers respond to whichever button
// is reported. No animation starts here, as down and up already played it.
void CustomButton::OnPointerClick(Engine::UI::PointerEventData& e) {
    if (isEnabled && e.button == clickBtn && useClick)
        onPointerClick.Invoke();
}

void CustomButton::ShortcutClick() {
    if (!isEnabled)
        return;
    PressAndRelease();
    if (useClick)
        onPointerClick.Invoke();
}

void CustomButton::OnSubmit(Engine::UI::BaseEventData&) {
    ShortcutClick();
}

// Setting the current value again returns early, with no event and no new fade. Listeners run
// after isEnabled has changed, so they read the new state.
void CustomButton::SetIsEnabled(bool value) {
    if (value == isEnabled)
        return;
    isEnabled = value;
    onEnableStateChanged.Invoke(value);
    if (auto* group = canvasGroup.Get())
        ::Tween::Fade(group, value ? 1.0f : disabledAlpha, FadeDuration)
            .SetEase(::Tween::Ease::OutSine)
            .SetLink(GetGameObject());
}

// Sets the alpha at once, without the fade, so the group matches isEnabled from the moment the
// button is enabled.
void CustomButton::OnEnable() {
    if (auto* group = canvasGroup.Get())
        group->SetAlpha(isEnabled ? 1.0f : disabledAlpha);
}

} // namespace Brasko::Utility
