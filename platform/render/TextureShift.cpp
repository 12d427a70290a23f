/*
 * Copies an area of a texture with its pixels rotated by a wrapped offset, and reuses that copy
 * while the source, area and offset stay the same.
 */
#include "platform/render/TextureShift.h"

#include <cmath>

#include "platform/render/Texture2D.h"

namespace Engine {

const Texture2D* TextureShift::Shift(const Texture2D* source, const Rect& area, Vector2 offset) {
    int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
    if (!source || w <= 0 || h <= 0)
        return source;
    // Texture rows run top-down while the offset's v runs up the picture.
    auto wrap = [](float v, int n) { return ((static_cast<int>(std::lround(v * n)) % n) + n) % n; };
    // The double modulo in `wrap` brings negative shifts into range: -0.25 of 32 pixels is -8,
    // which becomes 24.
    Vector2Int by{wrap(offset.x, w), wrap(-offset.y, h)};
    if (by == Vector2Int{0, 0} && area.x == 0.0f && area.y == 0.0f && w == source->Width() &&
        h == source->Height())
        return source;
    // Comparing id and version catches both a different source and edited pixels.
    if (shifted_ && source_ == source->Id() && version_ == source->Version() && by_ == by &&
        area_.x == area.x && area_.y == area.y && area_.width == area.width && area_.height == area.height)
        return shifted_.get();
    // Replacing the copy ends the pointer returned for the previous one.
    shifted_ = Texture2D::Create(w, h);
    shifted_->SetFilter(source->Filter());
    int x0 = static_cast<int>(area.x), y0 = static_cast<int>(area.y);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            shifted_->SetPixel(x, y, source->GetPixel(x0 + (x + by.x) % w, y0 + (y + by.y) % h));
    source_ = source->Id();
    version_ = source->Version();
    area_ = area;
    by_ = by;
    return shifted_.get();
}

} // namespace Engine
