#pragma once

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"

namespace Brasko::Effect {

/// Blinks a canvas group: down to `minAlpha` over half the duration (ease A), back up to `maxAlpha`
/// over the other half (ease B), `loopCount` times (-1: without end).
class SimpleBlinkEffect : public Engine::Behaviour {
public:
    ::Tween::Sequence Blink();

    void Reflect(Engine::Reflector& r) override;

    /// When unset, the canvas group on the same object.
    Engine::Ref<Engine::UI::CanvasGroup> group;
    const Data::EasePairTweenConfig* config = nullptr;
    bool playOnStart = false;
    int loopCount = -1;
    float maxAlpha = 1.0f;
    float minAlpha = 0.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ::Tween::Sequence seq;
};

} // namespace Brasko::Effect
