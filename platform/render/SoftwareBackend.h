#pragma once

#include <memory>
#include <string>

#include "platform/render/SdlBackend.h"

struct SDL_Surface;

namespace Engine {

/// Draws into a surface in memory through SDL's software renderer: no display, no window, same pixels
/// on every machine. Screenshots and image tests use it.
class SoftwareBackend final : public SdlBackend {
public:
    /// Null (with the reason in `error`) when the surface or renderer cannot be made.
    static std::unique_ptr<SoftwareBackend> Create(int width, int height, std::string* error = nullptr);
    ~SoftwareBackend() override;

    BackendKind Kind() const override { return BackendKind::Software; }
    Vector2Int Size() const override;
    void EndFrame() override;
    std::shared_ptr<Texture2D> Capture() override;

private:
    SoftwareBackend() = default;
    SDL_Surface* surface_ = nullptr;
};

} // namespace Engine
