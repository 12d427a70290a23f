#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector2Int.h"

namespace Engine {

class Texture2D;

/// One corner of a drawn triangle, in backend pixels (origin at the top left, y down).
struct RenderVertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

enum class BlendMode { Alpha, Additive, Multiply };

enum class BackendKind { Window, Software, Null };

/// What the scene drawing needs from a drawing surface. Backends differ only in where pixels end up:
/// a window, a surface in memory, or nowhere.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual BackendKind Kind() const = 0;
    /// The drawable size in pixels.
    virtual Vector2Int Size() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    /// Restricts drawing to `pixels` (top-left origin); an empty rectangle lifts the restriction.
    virtual void SetClip(const Rect& pixels) = 0;
    /// Fills `pixels` with a colour, for camera clears inside a viewport.
    virtual void FillRect(const Rect& pixels, Color color) = 0;
    /// Draws indexed triangles, textured when `texture` is given (vertex colours multiply it).
    virtual void DrawTriangles(const Texture2D* texture, std::span<const RenderVertex> vertices,
                               std::span<const int> indices, BlendMode blend = BlendMode::Alpha) = 0;
    /// Shows the frame (window backend); the others keep it for `Capture`.
    virtual void EndFrame() = 0;
    /// The last finished frame as a texture; null when the backend keeps no pixels.
    virtual std::shared_ptr<Texture2D> Capture() = 0;

    /// Draws a textured quad given by its four corners (top-left, top-right, bottom-right, bottom-left)
    /// and the texture rectangle in normalised coordinates (top-left origin).
    void DrawQuad(const Texture2D* texture, const Vector2 corners[4], const Rect& uv, Color color,
                  BlendMode blend = BlendMode::Alpha);
};

} // namespace Engine
