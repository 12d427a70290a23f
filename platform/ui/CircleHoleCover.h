#pragma once

#include "platform/ui/Graphic.h"

namespace Engine::UI {

/// A cover over the whole frame with a round hole: the hole is centred on this element's rectangle and
/// its diameter is the rectangle's width, so animating the rectangle's size opens or closes the hole.
/// It blocks the pointer everywhere while shown, the hole included: nothing behind a closing cover
/// should take a click.
class CircleHoleCover : public Graphic {
public:
    /// The hole's radius in this element's units (half the rectangle's width, never below 0).
    float HoleRadius() const;
    bool HitTest(Vector2 screenPoint, const Camera* eventCamera) const override;
    void DrawGraphic(const UiDrawContext& context) override;
    void Reflect(Reflector& r) override;

    /// Straight pieces of the hole's edge: enough that a full-screen hole looks round.
    int segments = 96;
};

} // namespace Engine::UI
