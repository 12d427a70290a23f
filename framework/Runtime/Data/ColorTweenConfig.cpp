#include "framework/Runtime/Data/ColorTweenConfig.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Ref.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/Graphic.h"

namespace Brasko::Data {

ENGINE_REGISTER(ColorTweenConfig);

void ColorTweenConfig::Do(::Tween::Tween& tween, Engine::UI::Graphic* image, bool enable) const {
    if (tween.IsActive())
        tween.Kill(false);
    tween = ::Tween::Tween();
    if (!image)
        return;
    const Engine::Ref<Engine::UI::Graphic> target(image);
    const auto getter = [target] { return target ? target->GetColor() : Engine::Color{}; };
    const auto setter = [target](Engine::Color c) {
        if (auto* graphic = target.Get())
            graphic->SetColor(c);
    };
    tween = ::Tween::To(getter, setter, enable ? enabledColor : disabledColor, duration);
    tween.SetEase(GetEase(enable)).SetTarget(image);
}

void ColorTweenConfig::Reflect(Engine::Reflector& r) {
    EasePairTweenConfig::Reflect(r);
    r.Field("enabledColor", enabledColor);
    r.Field("disabledColor", disabledColor);
}

} // namespace Brasko::Data
