/*
 * Recolours a toggle's background with a tween when its on state changes. The handle in _tweener
 * links one change to the next, so a new change can stop the tween still running. Timing comes
 * from the config; without one the duration is zero and neither delay nor ease is set.
 */
#include "game/Scripts/Module.UI/FocusableToggle.h"

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"

namespace Tovrin::Module::UI {

ENGINE_REGISTER(FocusableToggle);

void FocusableToggle::Reflect(Engine::Reflector& r) {
    ToggleBtn::Reflect(r);
    r.Field("bgImg", bgImg);
    r.Field("normalColor", normalColor);
    r.Field("selectedColor", selectedColor);
    r.Field("tweenConfig", tweenConfig);
}

void FocusableToggle::OnToggleStateChanged(bool isOn) {
    // Killed before the new tween starts, because two tweens would otherwise write the same image
    // colour.
    _tweener.Kill();
    auto* image = bgImg.Get();
    if (!image)
        return;
    const Engine::Color target = isOn ? selectedColor : normalColor;
    const float duration = tweenConfig ? tweenConfig->duration : 0.0f;
    _tweener = ::Tween::Tint(image, target, duration);
    if (tweenConfig)
        _tweener.SetDelay(tweenConfig->delay).SetEase(tweenConfig->ease);
    _tweener.SetLink(GetGameObject());
}

} // namespace Tovrin::Module::UI
