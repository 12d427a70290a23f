#pragma once

#include "platform/engine/Math/Color.h"

namespace Engine {
class Reflector;
}

namespace Engine::UI {

/// The tints of a selectable's target graphic per state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;

    void Reflect(Reflector& r);
};

} // namespace Engine::UI
