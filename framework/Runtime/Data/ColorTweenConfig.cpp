/*
 * Registers the colour preset and starts its tween in a slot that the caller owns, so starting
 * again replaces the earlier tween.
 */
#include "framework/Runtime/Data/ColorTweenConfig.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/GuardedProperty.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/Graphic.h"

namespace Brasko::Data {

ENGINE_REGISTER(ColorTweenConfig);

void ColorTweenConfig::Do(::Tween::Tween& tween, Engine::UI::Graphic* image, bool enable) const {
    if (tween.IsActive())
        tween.Kill(false);
    // Emptied before the image check, so a null image leaves no handle to the killed tween.
    tween = ::Tween::Tween();
    if (!image)
        return;
    auto [getter, setter] = ::Tween::Guarded<Engine::Color>(image, &Engine::UI::Graphic::GetColor,
                                                            &Engine::UI::Graphic::SetColor);
    // The flag picks colour and ease together: true gives enabledColor with easeA.
    tween = ::Tween::To(getter, setter, enable ? enabledColor : disabledColor, duration);
    tween.SetEase(GetEase(enable)).SetTarget(image);
}

void ColorTweenConfig::Reflect(Engine::Reflector& r) {
    EasePairTweenConfig::Reflect(r);
    r.Field("enabledColor", enabledColor);
    r.Field("disabledColor", disabledColor);
}

} // namespace Brasko::Data
