/*
 * Declares a component that keeps the unscaled reference height apart from the scaled one, so that
 * each change is worked out from the same base.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Variable.h"

namespace Engine::UI {
class CanvasScaler;
}

namespace Brasko::Module::UI::Utility {

/// Applies the interface-scale setting to the canvas scaler's reference height, within `range`.
class CanvasScaleController : public Engine::Behaviour {
public:
    Shared::FloatVariable* interfaceScale = nullptr;
    // x is the lowest scale and y the highest; x must not exceed y, as std::clamp requires.
    Engine::Vector2 range{1.0f, 2.0f};
    // Overwritten in Awake when a scaler is found.
    float referenceY = 0.0f;
    float currY = 0.0f;

    void OnChanged(float scl);
    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::UI::CanvasScaler> _canvasScaler;
    // Held only while enabled, since the listener captures this component.
    Engine::Subscription subscription_;
};

} // namespace Brasko::Module::UI::Utility
