#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2.h"

namespace Engine {
class Camera;
class Material;
class Texture2D;
struct RenderContext;
} // namespace Engine

namespace Engine::UI {

class Canvas;
class RectTransform;

/// What an interface element draws with: the frame, the canvas and the alpha of its canvas groups.
struct UiDrawContext {
    const RenderContext& render;
    const Canvas& canvas;
    float alpha = 1.0f;
    /// Pixels per canvas unit on screen: text is rasterised at this scale.
    float pixelsPerUnit = 1.0f;
};

/// Base of drawn interface elements (images, labels): a colour, an optional material, and whether the
/// pointer can hit it. Drawn by its canvas in hierarchy order, later siblings on top.
class Graphic : public Behaviour {
public:
    Color GetColor() const { return color; }
    virtual void SetColor(Color c) { color = c; }
    const Material* GetMaterial() const { return material; }
    void SetMaterial(const Material* m) { material = m; }
    /// A second colour multiplied in, owned by state transitions (a selectable's tint), so that they never
    /// overwrite the colour that content and tweens set.
    Color Tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool v) { raycastTarget = v; }

    RectTransform* GetRectTransform() const;
    /// The nearest canvas above (or on) this object; null outside any canvas.
    Canvas* GetCanvas() const;
    /// Whether a screen point lies on this element (its rectangle by default).
    virtual bool HitTest(Vector2 screenPoint, const Camera* eventCamera) const;
    virtual void DrawGraphic(const UiDrawContext& context) = 0;

    void Reflect(Reflector& r) override;

    Color color = Color::White();
    const Material* material = nullptr;
    bool raycastTarget = true;

protected:
    /// Draws `local` (a rectangle in this object's space) textured with `uv` of `texture`.
    void DrawLocalRect(const UiDrawContext& context, const Rect& local, const Texture2D* texture,
                       const Rect& uv, Color tint) const;
    /// The colour as drawn: own colour times the material's colour times the groups' alpha.
    Color DrawnColor(const UiDrawContext& context) const;

private:
    Color tint_ = Color::White();
};

} // namespace Engine::UI
