#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Math/Color.h"

struct SDL_Surface;

namespace Engine {

/// How a texture is sampled when drawn larger or smaller than its pixels.
enum class FilterMode { Point, Bilinear };

/// Pixels in main memory (8-bit RGBA, rows from the top). Backends upload a texture lazily and re-upload
/// it when its version changes, so a texture outlives any particular backend.
class Texture2D {
public:
    /// An empty (fully transparent) texture of the given size.
    static std::shared_ptr<Texture2D> Create(int width, int height);
    /// Reads a PNG file; on failure returns null and writes a message naming the file into `error`.
    static std::shared_ptr<Texture2D> LoadPng(const std::string& path, std::string* error = nullptr);
    /// Takes ownership of `surface` (converted to RGBA when it is in another format).
    static std::shared_ptr<Texture2D> FromSurface(SDL_Surface* surface);

    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int Width() const;
    int Height() const;
    SDL_Surface* Surface() const { return surface_; }
    /// Unique per texture for the whole run; backends key their uploads by it.
    std::uint64_t Id() const { return id_; }
    /// Grows whenever the pixels change.
    std::uint32_t Version() const { return version_; }
    void MarkChanged() { ++version_; }
    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode f) {
        filter_ = f;
        MarkChanged();
    }

    /// Pixel at (x, y), y counted from the top row; transparent black outside the texture.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void Fill(Color c);
    /// Writes the texture as a PNG file; false (with a log line naming the file) on failure.
    bool SavePng(const std::string& path) const;

private:
    explicit Texture2D(SDL_Surface* surface);
    SDL_Surface* surface_;
    std::uint64_t id_;
    std::uint32_t version_ = 1;
    FilterMode filter_ = FilterMode::Bilinear;
};

} // namespace Engine
