#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"

namespace Engine::UI {

/// Chooses the scale factor of the canvas on its object: a constant, or one that fits a reference
/// resolution to the screen, matching its width, its height or a blend of both (0 width, 1 height).
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 r) { referenceResolution = r; }
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float m) { matchWidthOrHeight = m; }

    /// The scale factor for a canvas shown at `displaySize` pixels.
    float ComputeScaleFactor(Vector2 displaySize) const;

    void Reflect(Reflector& r) override;

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;
};

} // namespace Engine::UI
