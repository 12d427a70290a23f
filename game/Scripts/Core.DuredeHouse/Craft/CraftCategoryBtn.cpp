/*
 * Animates a category button when its toggle changes: on moves it to height 0 and tints it white,
 * off moves it to the disabled height and colour. The slide and the tints run together in one
 * sequence, and each change replaces the sequence before it.
 */
#include "game/Scripts/Core.DuredeHouse/Craft/CraftCategoryBtn.h"

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Data/EasePairTweenConfigExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Tovrin::Core::DuredeHouse::Craft {

ENGINE_REGISTER(CraftCategoryBtn);

using Brasko::Data::EasePairTweenConfigExtension;

void CraftCategoryBtn::Reflect(Engine::Reflector& r) {
    ToggleBtn::Reflect(r);
    r.Field("rt", rt);
    r.Field("background", background);
    r.Field("label", label);
    r.Field("disabledHeight", disabledHeight);
    r.Field("disabledColor", disabledColor);
    r.Field("posConfig", posConfig);
    r.Field("colorConfig", colorConfig);
}

void CraftCategoryBtn::OnToggleStateChanged(bool isOn) {
    const Engine::Color color = isOn ? Engine::Color::White() : disabledColor;
    const float y = isOn ? 0.0f : disabledHeight;
    // Only the durations are taken from these; SetEase gets the original config, with isOn
    // choosing the ease for the direction.
    const auto& pos = EasePairTweenConfigExtension::OrDefault(posConfig);
    const auto& tint = EasePairTweenConfigExtension::OrDefault(colorConfig);
    // A quick second toggle would otherwise leave two sequences pulling the same position and
    // colours towards different targets.
    _seq.Kill();
    _seq = ::Tween::Sequence::Create();
    // The link ends the sequence with the button's object, so no tween outlives what it moves.
    _seq.SetLink(GetGameObject());
    // Each part is optional, and a missing one drops only its own tween.
    if (rt)
        _seq.Join(EasePairTweenConfigExtension::SetEase(::Tween::AnchorPosY(rt.Get(), y, pos.duration),
                                                        posConfig, isOn));
    if (background)
        _seq.Join(EasePairTweenConfigExtension::SetEase(::Tween::Tint(background.Get(), color, tint.duration),
                                                        colorConfig, isOn));
    if (label)
        _seq.Join(EasePairTweenConfigExtension::SetEase(::Tween::Tint(label.Get(), color, tint.duration),
                                                        colorConfig, isOn));
}

} // namespace Tovrin::Core::DuredeHouse::Craft
