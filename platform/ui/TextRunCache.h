#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Engine {
class Texture2D;
}

namespace Engine::UI {

/// Rasterised stretches of text (white, coloured when drawn), shared by every label and kept in
/// least-recently-used order, so unchanged text is never rasterised again.
class TextRunCache {
public:
    /// The run of `text` in the face `fontPath` at `pixelSize`; null for empty text or a missing font.
    static std::shared_ptr<Texture2D> Get(const std::string& fontPath, int pixelSize,
                                          const std::string& text);
    /// How many runs have been rasterised since the start (the benchmark and tests watch it).
    static std::size_t RasterisedCount();
    static std::size_t CachedCount();
    static void SetCapacity(std::size_t runs);
    static void Clear();
};

} // namespace Engine::UI
