/*
 * Owns an SDL surface in RGBA byte order and gives pixel access, PNG reading and PNG writing on
 * top of it. The factories all end in the private constructor, which assigns a fresh id. Edits
 * raise the version so that cached copies can be recognised as stale, and destruction announces
 * the id through TextureRegistry.
 */
#include "platform/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <limits>

#include "platform/engine/Log.h"
#include "platform/engine/RegularFile.h"
#include "platform/render/TextureRegistry.h"

namespace Engine {
namespace {

std::uint64_t NextTextureId() {
    // Ids start at 1 and are not reused, unlike addresses, so a cache entry cannot match a later
    // texture by accident.
    static std::uint64_t next = 1;
    return next++;
}

std::uint8_t ToByte(float v) {
    // Adding a half rounds to nearest instead of truncating: 0.5 becomes 127.5, then 128. The
    // clamp keeps the result within 0 to 255.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

Texture2D::Texture2D(SDL_Surface* surface) : surface_(surface), id_(NextTextureId()) {}

Texture2D::~Texture2D() {
    TextureRegistry::Released(id_);
    SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height) {
    // Sizes below 1 are raised to 1, so the texture may be larger than requested.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                    SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    SDL_FillRect(s, nullptr, 0);
    return std::shared_ptr<Texture2D>(new Texture2D(s));
}

std::shared_ptr<Texture2D> Texture2D::FromSurface(SDL_Surface* surface) {
    if (!surface)
        return nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // The source is freed whether or not the conversion worked; callers must not touch it
        // after this call.
        SDL_FreeSurface(surface);
        if (!converted)
            return nullptr;
        surface = converted;
    }
    return std::shared_ptr<Texture2D>(new Texture2D(surface));
}

std::shared_ptr<Texture2D> Texture2D::LoadPng(const std::string& path, std::string* error) {
    // Read here rather than by the image library, which would open a named pipe and wait on it.
    const RegularFile::ReadResult read = RegularFile::Read(path);
    std::string problem = !read.Ok() ? read.error : !read.exists ? "no such file" : "";
    // SDL takes the buffer length as an int, so a larger size would not survive the cast below.
    if (problem.empty() && read.bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        problem = "the file is too large";
    if (!problem.empty()) {
        if (error)
            *error = "cannot read image '" + path + "': " + problem;
        return nullptr;
    }
    // The final 1 makes SDL_image close the stream, even on failure. The stream only points at the
    // bytes, which `read` keeps alive until decoding ends.
    SDL_Surface* s =
        IMG_Load_RW(SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size())), 1);
    if (!s) {
        if (error)
            *error = "cannot read image '" + path + "': " + IMG_GetError();
        return nullptr;
    }
    return FromSurface(s);
}

int Texture2D::Width() const {
    return surface_->w;
}
int Texture2D::Height() const {
    return surface_->h;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        return Color::Clear();
    // Rows are stepped by pitch, which may exceed width times 4 because of padding.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const std::uint8_t* p = row + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Texture2D::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        return;
    auto* p = static_cast<std::uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    // The version rises once per pixel written; writes outside the texture return earlier and
    // leave it alone.
    MarkChanged();
}

void Texture2D::Fill(Color c) {
    SDL_FillRect(surface_, nullptr,
                 SDL_MapRGBA(surface_->format, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)));
    MarkChanged();
}

bool Texture2D::SavePng(const std::string& path) const {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::Error("cannot write image '" + path + "': " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace Engine
