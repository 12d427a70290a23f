#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/render/Camera.h"

namespace Engine {
struct RenderContext;
} // namespace Engine

namespace Engine::UI {

class Graphic;
class RectMask2D;

/// Where a canvas draws: over everything in screen pixels, in front of a camera (scaled to fill its
/// view), or as a rectangle placed in the world.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of an interface tree. A root canvas sizes its rectangle to the screen (or its camera's view)
/// divided by its scale factor, and draws its elements in hierarchy order (later siblings on top).
/// Canvases draw by sort order; overlay canvases come after every camera.
class Canvas : public Behaviour {
public:
    /// A graphic in drawing order with what its canvas groups make of it.
    struct Item {
        Graphic* graphic = nullptr;
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        const RectMask2D* mask = nullptr; // the innermost mask clipping it
    };

    /// The enabled root canvases on active objects, in drawing order (sort order, then enabling order).
    static std::vector<Canvas*> RootCanvases();
    /// Sizes and places every root canvas for the current screen, then runs the layout groups; the frame
    /// does this before drawing.
    static void UpdateAll();

    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode m) { renderMode = m; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    Camera* WorldCamera() const { return worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { worldCamera = camera; }
    /// The factor from canvas units to screen pixels (from the canvas scaler when there is one).
    float ScaleFactor() const { return appliedScale_; }
    void SetScaleFactor(float s) { scaleFactor = s; }
    /// The size in pixels of what the canvas covers: the screen, or its camera's viewport.
    Vector2 RenderingDisplaySize() const;
    bool IsRootCanvas() const;
    /// The camera pointer events reach this canvas through; none for overlays.
    Camera* EventCamera() const;

    /// Sizes and places this canvas's rectangle for the current screen.
    void UpdateRoot();
    /// The graphics in drawing order.
    std::vector<Item> CollectItems() const;
    void Draw(const RenderContext& context) const;

    void Reflect(Reflector& r) override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    float scaleFactor = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool DrawsOverlay() const;
    float appliedScale_ = 1.0f;
};

} // namespace Engine::UI
