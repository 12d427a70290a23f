#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Engine::UI {
class Canvas;
}

namespace Brasko::Module::Transition::Effect {

/// One way of covering the screen before a scene change and uncovering it after. Its canvas is on from
/// the start of covering until the end of uncovering.
class TransitionEffect : public Engine::Behaviour {
public:
    /// Whether the effect's canvas object is switched on (its own flag).
    bool IsActive() const;

    virtual ::Tween::Sequence StartTransition() = 0;
    virtual ::Tween::Sequence EndTransition() = 0;

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::UI::Canvas> canvas;
    ::Tween::Ease easeStart = ::Tween::Ease::Linear;
    ::Tween::Ease easeEnd = ::Tween::Ease::Linear;
    float duration = 0.2f;

protected:
    void SetCanvasActive(bool active) const;
    ::Tween::Ease EaseOf(bool start) const { return start ? easeStart : easeEnd; }
};

} // namespace Brasko::Module::Transition::Effect
