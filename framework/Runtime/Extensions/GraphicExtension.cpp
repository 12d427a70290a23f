/*
 * Replaces a colour's alpha by reading the target's current colour, swapping in the new alpha and
 * writing it back; the target is returned so that calls can be chained.
 */
#include "framework/Runtime/Extensions/GraphicExtension.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"

namespace Brasko::Extensions {

Engine::SpriteRenderer* GraphicExtension::SetAlpha(Engine::SpriteRenderer* target, float alpha) {
    target->SetColor(target->GetColor().WithAlpha(alpha));
    return target;
}

Engine::UI::Graphic* GraphicExtension::SetAlpha(Engine::UI::Graphic* target, float alpha) {
    target->SetColor(target->GetColor().WithAlpha(alpha));
    return target;
}

} // namespace Brasko::Extensions
