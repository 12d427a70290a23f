#pragma once

#include "platform/engine/Math/Color.h"

namespace Engine {
class Reflector;
}

namespace Brasko::Data {

/// An active and an inactive tint, embedded in components.
struct ColorGroup {
    Engine::Color enabled{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color disabled{0.5f, 0.5f, 0.5f, 1.0f};

    void Reflect(Engine::Reflector& r);
};

} // namespace Brasko::Data
