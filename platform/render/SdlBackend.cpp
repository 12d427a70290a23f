/*
 * Draws through an SDL_Renderer and caches one SDL texture per engine texture, keyed by id.
 * DrawTriangles has Upload create or refresh that copy, and a TextureRegistry listener drops it
 * through Forget. Attach must come before any drawing. Clip, draw colour and blend mode persist on
 * the renderer between calls, so methods set the ones they depend on.
 */
#include "platform/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/engine/Log.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureRegistry.h"

namespace Engine {
namespace {

std::uint8_t ToByte(float v) {
    // Clamping keeps the cast in range and adding 0.5 rounds to nearest: 0.5 becomes 127.5, then
    // 128.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_BlendMode ToSdl(BlendMode blend) {
    switch (blend) {
    case BlendMode::Alpha:
        return SDL_BLENDMODE_BLEND;
    case BlendMode::Additive:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply:
        return SDL_BLENDMODE_MOD;
    }
    return SDL_BLENDMODE_BLEND;
}

} // namespace

SdlBackend::~SdlBackend() {
    DestroyRenderer();
}

// Takes over the renderer, which DestroyRenderer later destroys. The listener captures this, so it
// must not outlive the backend.
void SdlBackend::Attach(SDL_Renderer* renderer) {
    renderer_ = renderer;
    textureReleases_ = TextureRegistry::AddListener([this](std::uint64_t id) { Forget(id); });
}

void SdlBackend::DestroyRenderer() {
    // The listener goes first, so no release reaches Forget during the loop. Textures go before
    // the renderer, because SDL frees a renderer's textures along with it and the stored pointers
    // would dangle. Nulling the pointers lets the destructor run this again after an earlier call.
    textureReleases_.Reset();
    for (auto& [id, upload] : uploads_)
        SDL_DestroyTexture(upload.texture);
    uploads_.clear();
    if (white_)
        SDL_DestroyTexture(white_);
    white_ = nullptr;
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

void SdlBackend::Forget(std::uint64_t textureId) {
    auto it = uploads_.find(textureId);
    if (it == uploads_.end())
        return;
    SDL_DestroyTexture(it->second.texture);
    uploads_.erase(it);
}

SDL_Texture* SdlBackend::Upload(const Texture2D& texture) {
    auto& upload = uploads_[texture.Id()];
    if (upload.texture && upload.version == texture.Version())
        return upload.texture;
    SDL_Surface* s = texture.Surface();
    if (upload.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(upload.texture, nullptr, nullptr, &w, &h);
        // An SDL texture's size is fixed at creation, so a resized surface needs a new one;
        // otherwise only the pixels are replaced.
        if (w != s->w || h != s->h) {
            SDL_DestroyTexture(upload.texture);
            upload.texture = nullptr;
        }
    }
    if (!upload.texture)
        upload.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
    if (!upload.texture) {
        Log::Error(std::string("cannot upload a texture: ") + SDL_GetError());
        // The lookup above inserted this entry, so a failure removes it again. The reference
        // upload is invalid from here on.
        uploads_.erase(texture.Id());
        return nullptr;
    }
    SDL_UpdateTexture(upload.texture, nullptr, s->pixels, s->pitch);
    SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(upload.texture, texture.Filter() == FilterMode::Point ? SDL_ScaleModeNearest
                                                                                  : SDL_ScaleModeLinear);
    upload.version = texture.Version();
    return upload.texture;
}

void SdlBackend::BeginFrame(Color clear) {
    // A clip left over from the last frame would otherwise still limit this frame's drawing.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
}

void SdlBackend::SetClip(const Rect& pixels) {
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The position is truncated and the size rounded: x 10.7 with width 20.5 gives 10 and 21.
    SDL_Rect r{static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width + 0.5f),
               static_cast<int>(pixels.height + 0.5f)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlBackend::FillRect(const Rect& pixels, Color color) {
    // Without blending the colour replaces what is there, alpha included, as a clear should.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_FRect r{pixels.x, pixels.y, pixels.width, pixels.height};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlBackend::DrawTriangles(const Texture2D* texture, std::span<const RenderVertex> vertices,
                               std::span<const int> indices, BlendMode blend) {
    if (vertices.empty())
        return;
    SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
    // Going on with a null texture would draw the shapes in plain vertex colours, so the draw is
    // skipped.
    if (texture && !sdlTexture)
        return;
    // Untextured geometry ignores the additive and multiplying blends in the software renderer and covers
    // what is below instead; through a white texture every renderer blends it.
    if (!texture && blend != BlendMode::Alpha)
        sdlTexture = WhitePixel();
    // Set on every draw, since an earlier one may have left the cached texture in another mode.
    // Untextured geometry takes the renderer's draw blend mode instead.
    if (sdlTexture)
        SDL_SetTextureBlendMode(sdlTexture, ToSdl(blend));
    else
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    // The buffer is a member so that its memory is reused between draws. Resizing may move it, so
    // the pointer is taken afterwards.
    vertexScratch_.resize(vertices.size() * sizeof(SDL_Vertex));
    auto* out = reinterpret_cast<SDL_Vertex*>(vertexScratch_.data());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const RenderVertex& v = vertices[i];
        out[i].position = {v.position.x, v.position.y};
        out[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)};
        out[i].tex_coord = {v.uv.x, v.uv.y};
    }
    // Without indices SDL reads the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer_, sdlTexture, out, static_cast<int>(vertices.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

SDL_Texture* SdlBackend::WhitePixel() {
    // Created on first use and kept until DestroyRenderer; after a failure it stays null and the
    // next call tries again.
    if (!white_) {
        white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const std::uint32_t white = 0xFFFFFFFFu;
        if (white_)
            SDL_UpdateTexture(white_, nullptr, &white, sizeof white);
    }
    return white_;
}

std::shared_ptr<Texture2D> SdlBackend::Capture() {
    Vector2Int size = Size();
    auto shot = Texture2D::Create(size.x, size.y);
    if (!shot)
        return nullptr;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Surface* s = shot->Surface();
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        Log::Error(std::string("cannot read the frame's pixels: ") + SDL_GetError());
        return nullptr;
    }
    // The pixels were written straight into the surface, so the texture has to be told.
    shot->MarkChanged();
    return shot;
}

} // namespace Engine
