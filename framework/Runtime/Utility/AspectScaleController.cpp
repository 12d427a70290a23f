/*
 * Rescales a camera as the canvas size changes. Start records the camera's own size and field of
 * view as the baseline, then UpdateRatio scales from that baseline, so repeated calls do not
 * compound. LateUpdate repeats this while autoUpdate is set; otherwise callers invoke UpdateRatio.
 */
#include "framework/Runtime/Utility/AspectScaleController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace Brasko::Utility {

ENGINE_REGISTER(AspectScaleController);

void AspectScaleController::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("canvas", canvas);
    r.Field("autoUpdate", autoUpdate);
    r.Field("referenceWidth", referenceWidth);
    r.Field("referenceHeight", referenceHeight);
    r.Field("fovRange", fovRange);
    r.Field("initOrthographicSize", initOrthographicSize);
    r.Field("initFieldOfView", initFieldOfView);
    r.Method("UpdateRatio", &AspectScaleController::UpdateRatio);
}

void AspectScaleController::Start() {
    cam = GetComponent<Engine::Camera>();
    if (auto* camera = cam.Get()) {
        initOrthographicSize = camera->OrthographicSize();
        initFieldOfView = camera->FieldOfView();
    }
    // A negative ratio matches no computed one, so the first update is applied.
    ratio = -1.0f;
    UpdateRatio();
}

void AspectScaleController::LateUpdate() {
    if (autoUpdate)
        UpdateRatio();
}

void AspectScaleController::UpdateRatio() {
    auto* camera = cam.Get();
    auto* rect = canvas.Get();
    if (!camera || !rect)
        return;
    Engine::Rect size = rect->GetRect();
    if (camera->Orthographic()) {
        // Never below 1: with a reference height of 568, a canvas 1136 high gives 1 / 0.5 = 2 and
        // doubles the size, while a lower canvas keeps it.
        float r = 1.0f / std::min(referenceHeight / size.height, 1.0f);
        if (std::abs(ratio - r) < 0.001f)
            return;
        ratio = r;
        camera->SetOrthographicSize(r * initOrthographicSize);
        return;
    }
    // Never above 1: 1920 / 2400 = 0.8 turns 60 degrees into 48, before the clamp to fovRange.
    float r = std::min(referenceWidth / size.width, 1.0f);
    if (std::abs(ratio - r) < 0.001f)
        return;
    ratio = r;
    camera->SetFieldOfView(std::clamp(r * initFieldOfView, fovRange.x, fovRange.y));
}

} // namespace Brasko::Utility
