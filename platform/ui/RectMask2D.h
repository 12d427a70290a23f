#pragma once

#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2.h"

namespace Engine {
class Camera;
struct RenderContext;
} // namespace Engine

namespace Engine::UI {

class RectTransform;

/// Clips the drawing and the pointer hits of its object and everything below it to its rectangle. Nested
/// masks clip to the overlap of all of them; a rotated mask clips to its rectangle's bounding box on screen.
class RectMask2D : public Behaviour {
public:
    /// The next enabled mask above this one in the same canvas; null when there is none.
    RectMask2D* ParentMask() const;
    /// Whether a screen point lies inside this mask and every mask above it.
    bool Contains(Vector2 screenPoint, const Camera* eventCamera) const;
    /// The area drawing is kept to, in backend pixels (top-left origin): the overlap of this mask and
    /// every mask above it; none when they do not overlap.
    std::optional<Rect> PixelClip(const RenderContext& context) const;

    /// The overlap of two rectangles; none when they do not overlap.
    static std::optional<Rect> Overlap(const Rect& a, const Rect& b);
    /// The innermost enabled mask on `object` or above it, within its canvas.
    static RectMask2D* Enclosing(const GameObject* object);

    void Reflect(Reflector& r) override;

private:
    RectTransform* Area() const;
    Rect OwnPixelRect(const RenderContext& context) const;
};

} // namespace Engine::UI
