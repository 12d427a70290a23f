#pragma once

#include "framework/Runtime/Core/MonoSingleton.h"
#include "platform/engine/Math/Vector2.h"

namespace Tovrin::Utility {

/// Keeps a resized desktop window between the narrowest and widest allowed shapes, keeping its width;
/// looks every `updateAspectDelay` frames, and never in full screen.
class ScreenAspectRatioKeeper : public Brasko::Core::MonoSingleton<ScreenAspectRatioKeeper> {
public:
    Engine::Vector2 minRatio{5.0f, 4.0f};
    Engine::Vector2 maxRatio{21.0f, 9.0f};
    int updateAspectDelay = 100;
    int frameCounter = 0;
    /// Allowed height / width, from the widest to the narrowest shape.
    Engine::Vector2 yRatioRange;
    int prevW = 0;
    int prevH = 0;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Check();
};

} // namespace Tovrin::Utility
