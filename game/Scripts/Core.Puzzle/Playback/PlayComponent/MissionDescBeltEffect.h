#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

/// The mission belt at the start of play: the belt fades in, its text slides in from the left, and with
/// `autoHide` both leave again (the text to the right) and the belt switches off.
class MissionDescBeltEffect : public Engine::Behaviour {
public:
    /// A faded, sliding part of the belt.
    class CompGroup {
    public:
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::RectTransform> rt;
        float distance = 0.0f;

        /// On, transparent, and at (-distance, 0) with `setPos`, else at (0, 0).
        void Init(bool setPos);
        ::Tween::Tween FadeTween(float endValue, float duration, ::Tween::Ease ease);
        /// To x 0 when `mid`, else to x = distance.
        ::Tween::Tween PosTween(bool mid, float duration, ::Tween::Ease ease);
        void Reflect(Engine::Reflector& r);
    };

    bool autoHide = true;
    CompGroup beltImage;
    CompGroup textGroup;
    float duration = 0.5f;
    ::Tween::Ease easeIn = ::Tween::Ease::OutQuad;
    ::Tween::Ease easeOut = ::Tween::Ease::InQuad;
    float textDelay = 0.2f;
    float endInterval = 1.0f;

    ::Tween::Sequence StartAnim();
    const ::Tween::Sequence& Running() const { return _seq; }

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnDisable() override;

private:
    ::Tween::Sequence _seq;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
