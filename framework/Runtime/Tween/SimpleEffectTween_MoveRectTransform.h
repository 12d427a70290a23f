#pragma once

#include "framework/Runtime/Tween/SimpleEffectTween.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Brasko::Tween::Effect {

/// Slides a rectangle between two marker rectangles: to `endPos`'s anchored position when showing, to
/// `startPos`'s when hiding, always from wherever the rectangle is (the reset flag changes nothing).
class SimpleEffectTween_MoveRectTransform : public Base::SimpleEffectTween {
public:
    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::UI::RectTransform> startPos;
    Engine::Ref<Engine::UI::RectTransform> endPos;
    /// The moved rectangle; when unset, the own rectangle transform is taken at first use.
    Engine::Ref<Engine::UI::RectTransform> _rt;

protected:
    ::Tween::Tween Internal_EnableEffect(bool resetOnStart = true) override;
    ::Tween::Tween Internal_DisableEffect(bool resetOnStart = true) override;

private:
    ::Tween::Tween MoveTo(const Engine::Ref<Engine::UI::RectTransform>& marker);
};

} // namespace Brasko::Tween::Effect
