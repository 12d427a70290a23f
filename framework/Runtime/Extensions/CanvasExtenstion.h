#pragma once

#include "platform/engine/Math/Vector3.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class Canvas;
}

namespace Brasko::Extensions {

/// Converts points to positions relative to a canvas's centre, in canvas units. The canvas is required.
class CanvasExtenstion {
public:
    CanvasExtenstion() = delete;

    /// ((vx - 0.5) * width, (vy - 0.5) * height, 0) over the canvas's own rectangle.
    static Engine::Vector3 ViewportToCanvasPosition(const Engine::UI::Canvas* canvas,
                                                    Engine::Vector3 viewportPosition);
    /// The viewport form of the point divided by the screen's size in pixels.
    static Engine::Vector3 ScreenToCanvasPosition(const Engine::UI::Canvas* canvas,
                                                  Engine::Vector3 screenPosition);
    /// The camera (the main camera when none is given) turns the point into viewport coordinates. Without
    /// any camera the result is the canvas's centre.
    static Engine::Vector3 WorldToCanvasPosition(const Engine::UI::Canvas* canvas,
                                                 Engine::Vector3 worldPosition,
                                                 const Engine::Camera* camera = nullptr);
};

} // namespace Brasko::Extensions
