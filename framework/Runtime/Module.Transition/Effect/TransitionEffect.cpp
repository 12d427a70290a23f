/*
 * Holds what the effects share: their reflected settings and the switch of their canvas. The door
 * and fade effects turn the canvas on when covering starts and off when uncovering completes.
 * Without a canvas, IsActive is false and SetCanvasActive does nothing.
 */
#include "framework/Runtime/Module.Transition/Effect/TransitionEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/ui/Canvas.h"

namespace Brasko::Module::Transition::Effect {

void TransitionEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("canvas", canvas);
    r.Field("easeStart", easeStart);
    r.Field("easeEnd", easeEnd);
    r.Field("duration", duration);
}

bool TransitionEffect::IsActive() const {
    const Engine::UI::Canvas* c = canvas.Get();
    return c && c->GetGameObject()->ActiveSelf();
}

void TransitionEffect::SetCanvasActive(bool active) const {
    if (Engine::UI::Canvas* c = canvas.Get())
        c->GetGameObject()->SetActive(active);
}

} // namespace Brasko::Module::Transition::Effect
