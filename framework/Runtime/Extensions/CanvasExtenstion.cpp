/*
 * Reduces screen and world points to viewport coordinates, where 0 to 1 spans the view, and lets
 * one method map those onto the canvas. The result's z is always 0, so depth is lost.
 */
#include "framework/Runtime/Extensions/CanvasExtenstion.h"

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Brasko::Extensions {

Engine::Vector3 CanvasExtenstion::ViewportToCanvasPosition(const Engine::UI::Canvas* canvas,
                                                           Engine::Vector3 viewportPosition) {
    const auto* rect = canvas->GetComponent<Engine::UI::RectTransform>();
    const Engine::Rect size = rect ? rect->GetRect() : Engine::Rect{};
    // Subtracting 0.5 moves the origin from the corner to the centre: on an 800 by 600 canvas,
    // (0.75, 0.5) becomes (200, 0).
    return {(viewportPosition.x - 0.5f) * size.width, (viewportPosition.y - 0.5f) * size.height, 0.0f};
}

Engine::Vector3 CanvasExtenstion::ScreenToCanvasPosition(const Engine::UI::Canvas* canvas,
                                                         Engine::Vector3 screenPosition) {
    // The conversion to float comes before the division, which keeps fractions: x 480 on a
    // 1920-pixel-wide screen gives 0.25.
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    return ViewportToCanvasPosition(canvas, {screenPosition.x / width, screenPosition.y / height, 0.0f});
}

Engine::Vector3 CanvasExtenstion::WorldToCanvasPosition(const Engine::UI::Canvas* canvas,
                                                        Engine::Vector3 worldPosition,
                                                        const Engine::Camera* camera) {
    // An explicit camera wins; the main camera is looked up only when none is passed.
    const Engine::Camera* viewer = camera ? camera : Engine::Camera::Main();
    if (!viewer)
        return Engine::Vector3::Zero();
    return ViewportToCanvasPosition(canvas, viewer->WorldToViewportPoint(worldPosition));
}

} // namespace Brasko::Extensions
