/*
 * Keeps a slider, a shared float and a text label on one value. OnChanged is the common path: the
 * slider's listener calls it with a new position, and OnEnable calls it with the variable's value
 * to bring the slider and label in line. The sample sound takes a separate route, where
 * PlayRefSound sets a flag that LateUpdate clears before playing.
 */
#include "game/Scripts/Module.UI.Popup/Setting/OptionModifier_Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace Tovrin::Module::UI::Popup::Setting {

ENGINE_REGISTER(OptionModifier_Slider);

void OptionModifier_Slider::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("slider", slider);
    r.Field("variable", variable);
    r.Field("valueLabel", valueLabel);
    r.Field("labelModifier", labelModifier);
    r.Field("refSound", refSound);
    r.Field("playScheduled", playScheduled);
    r.Method("OnChanged", &OptionModifier_Slider::OnChanged);
    r.Method("PlayRefSound", &OptionModifier_Slider::PlayRefSound);
}

void OptionModifier_Slider::Awake() {
    if (auto* s = slider.Get())
        changedSub_ = s->onValueChanged.AddListener(*this, [this](float v) { OnChanged(v); });
}

void OptionModifier_Slider::OnDestroy() {
    changedSub_.Reset();
}

void OptionModifier_Slider::OnEnable() {
    playScheduled = false;
    // Without a variable the row starts at 0.
    OnChanged(variable ? variable->Value() : 0.0f);
}

void OptionModifier_Slider::OnDisable() {
    playScheduled = false;
}

void OptionModifier_Slider::OnChanged(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    // Without the event: the slider's own change is what brought us here, or it mirrors the variable.
    if (auto* s = slider.Get())
        s->SetValueWithoutNotify(v);
    if (variable)
        variable->SetValue(v);
    // The label rounds instead of cutting off: 0.456 with a modifier of 100 shows 46. Exact halves
    // go to the even neighbour in the default rounding mode, so 0.125 shows 12.
    if (auto* label = valueLabel.Get())
        label->SetText(std::to_string(static_cast<long>(std::nearbyint(v * labelModifier))));
}

void OptionModifier_Slider::PlayRefSound() {
    auto* system = Engine::UI::EventSystem::Current();
    // A request counts only while this slider is the selected object, so calls made while the
    // focus is elsewhere stay silent.
    if (system && slider.Get() && system->CurrentSelectedGameObject() == slider.Get()->GetGameObject())
        playScheduled = true;
}

void OptionModifier_Slider::LateUpdate() {
    if (!playScheduled)
        return;
    playScheduled = false;
    if (refSound)
        refSound->PlayOneShot();
}

} // namespace Tovrin::Module::UI::Popup::Setting
