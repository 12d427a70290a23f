/*
 * Multiplies the canvas scaler's original reference height by a clamped scale setting. Awake must
 * record that height first; OnEnable then applies the current value and listens for changes until
 * OnDisable.
 */
#include "framework/Runtime/Module.UI.Utility/CanvasScaleController.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/CanvasScaler.h"

namespace Brasko::Module::UI::Utility {

ENGINE_REGISTER(CanvasScaleController);

void CanvasScaleController::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("interfaceScale", interfaceScale);
    r.Field("range", range);
    r.Field("referenceY", referenceY);
    r.Field("currY", currY);
}

void CanvasScaleController::Awake() {
    _canvasScaler = GetComponent<Engine::UI::CanvasScaler>();
    if (auto* scaler = _canvasScaler.Get())
        referenceY = scaler->ReferenceResolution().y;
}

void CanvasScaleController::OnEnable() {
    if (!_canvasScaler)
        return;
    if (!interfaceScale) {
        OnChanged(1.0f);
        return;
    }
    subscription_ = interfaceScale->AddListener(*this, [this](float value, float) { OnChanged(value); });
    // Also picks up a value that changed while this component was disabled.
    OnChanged(interfaceScale->Value());
}

void CanvasScaleController::OnDisable() {
    subscription_.Reset();
}

void CanvasScaleController::OnChanged(float scl) {
    auto* scaler = _canvasScaler.Get();
    if (!scaler)
        return;
    // With a height of 1080 and a range of 1 to 2, scale 1.5 gives 1620 and scale 3 is held at
    // 2160. The width is kept.
    currY = referenceY * std::clamp(scl, range.x, range.y);
    scaler->SetReferenceResolution({scaler->ReferenceResolution().x, currY});
}

} // namespace Brasko::Module::UI::Utility
