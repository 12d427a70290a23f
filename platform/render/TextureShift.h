#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector2Int.h"

namespace Engine {

class Texture2D;

/// A part of a texture shifted by an offset (whole pixels, wrapping around), so that a scrolling texture
/// needs no texture coordinates beyond its edge. The copy is kept until the offset or the texture changes.
class TextureShift {
public:
    /// `area` of `source` (pixels, top-left origin) moved by `offset` (a share of the area; its v runs up
    /// the picture); `source` itself when the shift is none.
    const Texture2D* Shift(const Texture2D* source, const Rect& area, Vector2 offset);

private:
    std::shared_ptr<Texture2D> shifted_;
    std::uint64_t source_ = 0;
    std::uint32_t version_ = 0;
    Rect area_;
    Vector2Int by_;
};

} // namespace Engine
