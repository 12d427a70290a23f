#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"

namespace Engine {
class LineRenderer;
}

namespace Brasko::Utility {

/// Scrolls a line's texture with time: offset = spd * (multiplier * time), on the line's own material.
class LineRendererTextureScroller : public Engine::Behaviour {
public:
    static constexpr const char* MainTex = "_MainTex";

    Engine::Vector2 spd{0, 0};
    float multiplier = 1.0f;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::LineRenderer> _line;
};

} // namespace Brasko::Utility
