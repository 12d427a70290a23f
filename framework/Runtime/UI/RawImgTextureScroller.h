#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class RawImage;
}

namespace Brasko::UI {

/// Scrolls a raw image's texture rectangle with time, wrapped into [0, 1]; its size stays.
class RawImgTextureScroller : public Engine::Behaviour {
public:
    Engine::Vector2 speed{0, 0};

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::RawImage> _rawImg;
};

} // namespace Brasko::UI
