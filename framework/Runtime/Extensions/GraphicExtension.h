#pragma once

namespace Engine {
class SpriteRenderer;
}
namespace Engine::UI {
class Graphic;
}

namespace Brasko::Extensions {

/// Replaces the alpha of a target's colour and keeps its red, green and blue; the target is required.
class GraphicExtension {
public:
    GraphicExtension() = delete;

    static Engine::SpriteRenderer* SetAlpha(Engine::SpriteRenderer* target, float alpha);
    static Engine::UI::Graphic* SetAlpha(Engine::UI::Graphic* target, float alpha);
};

} // namespace Brasko::Extensions
