#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Subscription.h"
#include "platform/render/RenderBackend.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

/// Shared drawing code of the backends that draw through an SDL renderer (the window and the software
/// surface). Uploaded textures are cached by texture id and refreshed when the texture's version changes.
class SdlBackend : public RenderBackend {
public:
    ~SdlBackend() override;

    void BeginFrame(Color clear) override;
    void SetClip(const Rect& pixels) override;
    void FillRect(const Rect& pixels, Color color) override;
    void DrawTriangles(const Texture2D* texture, std::span<const RenderVertex> vertices,
                       std::span<const int> indices, BlendMode blend) override;
    std::shared_ptr<Texture2D> Capture() override;

protected:
    SdlBackend() = default;
    /// Takes the renderer the subclass made; frees the cached uploads and the renderer on destruction.
    void Attach(SDL_Renderer* renderer);
    void DestroyRenderer();
    SDL_Renderer* Renderer() const { return renderer_; }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
    };
    SDL_Texture* Upload(const Texture2D& texture);
    void Forget(std::uint64_t textureId);
    SDL_Texture* WhitePixel();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<std::uint64_t, struct Upload> uploads_;
    std::vector<unsigned char> vertexScratch_;
    Subscription textureReleases_;
};

} // namespace Engine
