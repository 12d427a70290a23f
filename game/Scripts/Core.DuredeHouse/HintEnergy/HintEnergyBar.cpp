/*
 * Keeps the energy label in step with the hint save holder while enabled, and plays the effects of
 * an arriving heart. OnEnable subscribes and pulls the present value, and OnDisable drops the
 * subscription. OnGainEffect adds the energy to the holder but does not write the label itself;
 * that is left to OnHintEnergyChanged.
 */
#include "game/Scripts/Core.DuredeHouse/HintEnergy/HintEnergyBar.h"

#include <string>

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Hint.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Tovrin::Core::DuredeHouse::HintEnergy {

ENGINE_REGISTER(HintEnergyBar);

using Saves = Brasko::Module::SaveLoad::SaveLoadSingleton;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Hint;

void HintEnergyBar::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("energyImg", energyImg);
    r.Field("sclTConfig", sclTConfig);
    r.Field("uiScale", uiScale);
    r.Field("uiText", uiText);
    r.Field("currEnergy", currEnergy);
    r.Field("heartGainSfx", heartGainSfx);
    r.Field("gainParticle", gainParticle);
    r.Field("emitCount", emitCount);
    r.Method("OnGainEffect", &HintEnergyBar::OnGainEffect);
}

// Falls back to the bar's own position when no icon is assigned.
Engine::Vector3 HintEnergyBar::PivotPos() const {
    return energyImg ? energyImg->Position() : GetTransform()->Position();
}

void HintEnergyBar::OnEnable() {
    int value = 0;
    if (auto* hint = Saves::Get<SaveDataHolder_Hint>()) {
        energyChanged_ = hint->onHintEnergyChanged.Add(*this, [this](int v) { OnHintEnergyChanged(v); });
        value = hint->HintEnergy();
    }
    // Called by hand because the value may have changed while the bar was disabled and not
    // subscribed. Without a holder the bar shows 0.
    OnHintEnergyChanged(value);
}

void HintEnergyBar::OnDisable() {
    energyChanged_.Reset();
}

void HintEnergyBar::OnHintEnergyChanged(int value) {
    // The label is written only when the number differs from the last one taken.
    if (value == currEnergy)
        return;
    currEnergy = value;
    if (uiText)
        uiText->SetText(std::to_string(value));
}

void HintEnergyBar::OnGainEffect() {
    if (gainParticle)
        gainParticle->Emit(emitCount);
    if (heartGainSfx)
        heartGainSfx->PlayOneShot();
    // A heart may arrive while the last pulse still runs; ending that one keeps two sequences from
    // scaling the icon at once.
    _seq.Kill();
    if (energyImg) {
        // The callbacks capture this reference and the scale by value, and test the icon again
        // when they run, as it may be gone by then.
        Engine::Ref<Engine::UI::RectTransform> img = energyImg;
        const float from = uiScale;
        // Without a config the pulse has no length and the icon goes from uiScale, 0.7 by default,
        // straight to 1.
        const float duration = sclTConfig ? sclTConfig->duration : 0.0f;
        _seq = ::Tween::Sequence::Create();
        _seq.SetLink(GetGameObject());
        _seq.AppendCallback([img, from] {
            if (img)
                img->SetLocalScale({from, from, from});
        });
        _seq.Append(::Tween::Scale(img.Get(), Engine::Vector3{1, 1, 1}, duration)
                        .SetEase(sclTConfig ? sclTConfig->ease : ::Tween::Ease::Linear));
        _seq.AppendCallback([img] {
            if (img)
                img->SetLocalScale({1, 1, 1});
        });
    }
    // Outside the icon check and not tied to the pulse, so the energy is added at once even when
    // there is no icon to animate.
    if (auto* hint = Saves::Get<SaveDataHolder_Hint>())
        hint->AddHintEnergy(1);
}

} // namespace Tovrin::Core::DuredeHouse::HintEnergy
