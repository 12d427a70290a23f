#pragma once

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "platform/engine/Math/Color.h"
#include "platform/tween/Tween.h"

namespace Engine::UI {
class Graphic;
}

namespace Brasko::Data {

/// An ease-pair preset with the two colours an element tints to when enabled and disabled.
class ColorTweenConfig : public EasePairTweenConfig {
public:
    /// Kills the tween in the slot where it stands and starts a colour tween of the image to the enabled
    /// or disabled colour over `duration`, with easeA or easeB alone (no overshoot, no delay). Without an
    /// image the slot is left empty.
    void Do(::Tween::Tween& tween, Engine::UI::Graphic* image, bool enable) const;

    void Reflect(Engine::Reflector& r) override;

    Engine::Color enabledColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color disabledColor{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace Brasko::Data
