/*
 * Turns a display size into a canvas scale factor, either a fixed number or the ratio of display
 * to reference size blended between the two axes.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Engine::UI {

ENGINE_REGISTER(CanvasScaler);

float CanvasScaler::ComputeScaleFactor(Vector2 displaySize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // The logarithms below need positive ratios, so an empty display or reference size gives a
    // neutral factor of 1.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || displaySize.x <= 0.0f ||
        displaySize.y <= 0.0f)
        return 1.0f;
    // Blending in log space keeps the blend symmetric: halfway between 2x and 0.5x is 1x, not 1.25x.
    float logWidth = std::log2(displaySize.x / referenceResolution.x);
    float logHeight = std::log2(displaySize.y / referenceResolution.y);
    // A 1600x600 display against 800x600 gives logs 1 and 0, so a match of 0.5 blends to 0.5 and a
    // factor of about 1.41.
    float blended = Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight));
    return std::exp2(blended);
}

void CanvasScaler::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("uiScaleMode", uiScaleMode);
    r.Field("scaleFactor", scaleFactor);
    r.Field("referenceResolution", referenceResolution);
    r.Field("matchWidthOrHeight", matchWidthOrHeight);
}

} // namespace Engine::UI
