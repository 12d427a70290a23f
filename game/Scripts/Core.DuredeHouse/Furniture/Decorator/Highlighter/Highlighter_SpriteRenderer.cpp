/*
 * Fades a sprite's tint over 0.2 s, to enabledColor when highlighted and to white when not;
 * without a renderer it does nothing.
 */
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/Highlighter/Highlighter_SpriteRenderer.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/RenderTweens.h"
#include "platform/render/SpriteRenderer.h"

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Highlighter {

ENGINE_REGISTER(Highlighter_SpriteRenderer);

void Highlighter_SpriteRenderer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("render", render);
    r.Field("enabledColor", enabledColor);
}

// White counts as the resting colour: switching off does not bring back a colour the renderer had
// before.
void Highlighter_SpriteRenderer::Highlight(bool enable) {
    if (render)
        ::Tween::Tint(render.Get(), enable ? enabledColor : Engine::Color::White(), Duration);
}

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Highlighter
