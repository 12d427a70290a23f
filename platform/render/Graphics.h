#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Subscription.h"
#include "platform/render/RenderBackend.h"

namespace Engine {

class Camera;
class Texture2D;
struct RenderContext;

/// The drawing of each frame: every camera (lowest depth first) clears its viewport and draws its
/// renderers in sorting order, then the passes that belong to it (camera-space canvases); the overlay
/// passes (screen-space canvases) come last. Runs in the frame's render phase once a backend is set.
class Graphics {
public:
    using Pass = std::function<void(const RenderContext&)>;

    /// Installs the backend the frames draw into (replacing the previous one); null removes it.
    static void SetBackend(std::unique_ptr<RenderBackend> backend);
    static RenderBackend* Backend();
    /// Draws one frame into the backend now (the render phase calls this).
    static void RenderFrame();
    /// The last drawn frame's pixels; null on the null backend or before the first frame.
    static std::shared_ptr<Texture2D> Capture();
    static std::int64_t FramesRendered();

    /// Runs before anything is drawn (layout updates). Each Add returns the Subscription that removes
    /// the pass.
    static Subscription AddPreRenderPass(std::function<void()> pass);
    /// Runs after each camera's renderers, with that camera in the context.
    static Subscription AddCameraPass(Pass pass);
    /// Runs after every camera, with no camera in the context.
    static Subscription AddOverlayPass(Pass pass);
};

} // namespace Engine
