/*
 * Accepts each drawing call and discards it, remembering only a size, so scene code can go through
 * whole frames without a window or pixel memory.
 */
#pragma once

#include "platform/render/RenderBackend.h"

namespace Engine {

/// Draws nothing: headless runs and tests of logic that never looks at pixels.
class NullBackend final : public RenderBackend {
public:
    explicit NullBackend(Vector2Int size = {1280, 720}) : size_(size) {}

    BackendKind Kind() const override { return BackendKind::Null; }
    Vector2Int Size() const override { return size_; }
    void SetSize(Vector2Int size) { size_ = size; }
    void BeginFrame(Color) override {}
    void SetClip(const Rect&) override {}
    void FillRect(const Rect&, Color) override {}
    void DrawTriangles(const Texture2D*, std::span<const RenderVertex>, std::span<const int>,
                       BlendMode) override {}
    void EndFrame() override {}
    // Null is the interface's answer for a backend without pixels, so callers have to check the
    // result.
    std::shared_ptr<Texture2D> Capture() override { return nullptr; }

private:
    Vector2Int size_;
};

} // namespace Engine
