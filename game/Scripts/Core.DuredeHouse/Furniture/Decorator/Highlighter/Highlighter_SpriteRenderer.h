/*
 * Declares a highlighter that tints one sprite renderer between white and a set colour.
 */
#pragma once

#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IHighlighter.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Ref.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Highlighter {

/// Tints the piece's sprite while a dragged cat is over it.
class Highlighter_SpriteRenderer : public Engine::Behaviour, public IHighlighter {
public:
    void Highlight(bool enable) override;
    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::SpriteRenderer> render;
    // The default equals the resting white, so no highlight shows until another colour is set.
    Engine::Color enabledColor = Engine::Color::White();

    // Seconds for the fade, the same in both directions.
    static constexpr float Duration = 0.2f;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Highlighter
