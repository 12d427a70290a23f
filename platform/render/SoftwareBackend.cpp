/*
 * Pairs an in-memory RGBA surface with a software renderer that targets it, and leaves the drawing
 * to the base class. Frames are complete once the renderer is flushed, since the surface itself is
 * the output.
 */
#include "platform/render/SoftwareBackend.h"

#include <SDL.h>

#include "platform/render/Texture2D.h"

namespace Engine {

std::unique_ptr<SoftwareBackend> SoftwareBackend::Create(int width, int height, std::string* error) {
    std::unique_ptr<SoftwareBackend> backend(new SoftwareBackend());
    backend->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = backend->surface_ ? SDL_CreateSoftwareRenderer(backend->surface_) : nullptr;
    if (!renderer) {
        if (error)
            *error = std::string("cannot create the software renderer: ") + SDL_GetError();
        return nullptr;
    }
    backend->Attach(renderer);
    return backend;
}

SoftwareBackend::~SoftwareBackend() {
    // The renderer draws into the surface, so it must go before the surface is freed.
    DestroyRenderer();
    SDL_FreeSurface(surface_);
}

Vector2Int SoftwareBackend::Size() const {
    return {surface_->w, surface_->h};
}

void SoftwareBackend::EndFrame() {
    SDL_RenderFlush(Renderer());
}

std::shared_ptr<Texture2D> SoftwareBackend::Capture() {
    // SDL queues draw calls; without this flush the copy could miss the latest ones.
    SDL_RenderFlush(Renderer());
    // The surface is the frame: copy it instead of reading it back through the renderer.
    return Texture2D::FromSurface(SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0));
}

} // namespace Engine
