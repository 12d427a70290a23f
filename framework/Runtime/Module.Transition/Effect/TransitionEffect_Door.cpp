/*
 * Covers the screen by sliding two images to local x 0, and uncovers it by sliding each outward by
 * half the display's width. Both slides share one sequence, and the canvas goes off only when the
 * outward one completes. StartTransition sets no starting position, so the doors set off from
 * wherever they stand.
 */
#include "framework/Runtime/Module.Transition/Effect/TransitionEffect_Door.h"

#include "platform/engine/Bind.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace Brasko::Module::Transition::Effect {

ENGINE_REGISTER(TransitionEffect_Door);

void TransitionEffect_Door::Reflect(Engine::Reflector& r) {
    TransitionEffect::Reflect(r);
    r.Field("left", left);
    r.Field("right", right);
}

namespace {

::Tween::Tween Slide(const Engine::Ref<Engine::UI::Image>& door, float x, float duration,
                     ::Tween::Ease ease) {
    Engine::UI::Image* image = door.Get();
    // A missing image gives a default-made tween, so the null pointer is not dereferenced.
    return image ? ::Tween::LocalMoveX(image->GetTransform(), x, duration).SetEase(ease) : ::Tween::Tween();
}

} // namespace

::Tween::Sequence TransitionEffect_Door::StartTransition() {
    SetCanvasActive(true);
    auto seq = ::Tween::Sequence::Create();
    seq.Join(Slide(left, 0.0f, duration, easeStart));
    seq.Join(Slide(right, 0.0f, duration, easeStart));
    return seq;
}

::Tween::Sequence TransitionEffect_Door::EndTransition() {
    const Engine::UI::Canvas* c = canvas.Get();
    const float width = c ? c->RenderingDisplaySize().x : 0.0f;
    auto seq = ::Tween::Sequence::Create();
    // On a display 1920 wide, the left door goes to -960 and the right one to 960.
    seq.Join(Slide(left, -width / 2.0f, duration, easeEnd));
    seq.Join(Slide(right, width / 2.0f, duration, easeEnd));
    seq.OnComplete(
        Engine::BindLambda(this, [](TransitionEffect_Door* self) { self->SetCanvasActive(false); }));
    return seq;
}

} // namespace Brasko::Module::Transition::Effect
