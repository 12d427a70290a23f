#pragma once

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

namespace Brasko::Effect {

/// Slides its rectangle between a shown and a hidden marker; hiding switches the object off at the end.
/// Starting a slide first completes the running one, so a hide cut short still leaves the object off
/// before the show switches it on again.
class UISlideEffect : public Engine::Behaviour {
public:
    ::Tween::Tween Show();
    ::Tween::Tween Hide();
    /// From `initPos`'s anchored position to `endPos`'s, ease A showing and ease B hiding; delay A (when
    /// above 0) serves both directions.
    ::Tween::Tween DoSlide(bool show, const Engine::Ref<Engine::UI::RectTransform>& initPos,
                           const Engine::Ref<Engine::UI::RectTransform>& endPos);

    void Reflect(Engine::Reflector& r) override;

    const Data::EasePairTweenConfig* config = nullptr;
    Engine::Ref<Engine::UI::RectTransform> showPos;
    Engine::Ref<Engine::UI::RectTransform> hidePos;
    bool showOnStart = true;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::RectTransform> rt;
    ::Tween::Tween tween;
};

} // namespace Brasko::Effect
