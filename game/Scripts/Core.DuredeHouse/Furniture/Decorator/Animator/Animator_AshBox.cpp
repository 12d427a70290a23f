/*
 * Plays a box's skeletal clips on track 0 and wraps them in sequences that FurnitureBrain can
 * place in its own. StartAnimation plays hide once and queues idle behind it, while ending,
 * cancelling and enabling go straight to idle. The sequence in _seq is killed before each change,
 * so an older start does not run on beside the new one.
 */
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/Animator/Animator_AshBox.h"

#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/skeletal/AnimationReferenceAsset.h"
#include "platform/skeletal/AnimationState.h"
#include "platform/skeletal/SkeletonComponent.h"

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Animator {

ENGINE_REGISTER(Animator_AshBox);

void Animator_AshBox::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("animator", animator);
    r.Field("idle", idle);
    r.Field("hide", hide);
}

Skeletal::AnimationState* Animator_AshBox::State() const {
    return animator ? animator->GetAnimationState() : nullptr;
}

void Animator_AshBox::OnEnable() {
    PlayIdle();
}

// Does nothing when the skeleton, the idle asset or its clip is missing, so callers need no checks
// of their own.
void Animator_AshBox::PlayIdle() {
    if (Skeletal::AnimationState* state = State(); state && idle && idle->GetAnimation())
        state->SetAnimation(0, *idle->GetAnimation(), true);
}

::Tween::Sequence Animator_AshBox::StartAnimation() {
    _seq.Kill(true);
    // The sequence lasts as long as the hide clip; without a clip the wait is 0 and idle is the
    // only animation asked for.
    const float hideSeconds = hide && hide->GetAnimation() ? hide->GetAnimation()->Duration() : 0.0f;
    _seq = ::Tween::Sequence::Create();
    _seq.AppendCallback(Engine::BindLambda(this,
                                           [](Animator_AshBox* self) {
                                               Skeletal::AnimationState* state = self->State();
                                               if (!state)
                                                   return;
                                               state->ClearTracks();
                                               if (self->hide && self->hide->GetAnimation())
                                                   state->SetAnimation(0, *self->hide->GetAnimation(), false);
                                               // Queued on the same track, so the looping idle
                                               // follows the hide clip instead of replacing it.
                                               if (self->idle && self->idle->GetAnimation())
                                                   state->AddAnimation(0, *self->idle->GetAnimation(), true,
                                                                       0.0f);
                                           }))
        .AppendInterval(hideSeconds)
        .SetLink(GetGameObject());
    return _seq;
}

::Tween::Sequence Animator_AshBox::EndAnimation() {
    _seq.Kill(true);
    PlayIdle();
    // The tiny wait gives the caller a sequence to append though idle is already playing. It is
    // not kept in _seq, so a later Kill there does not reach it.
    return ::Tween::Sequence::Create().AppendInterval(0.01f);
}

void Animator_AshBox::CancelAnimation() {
    _seq.Kill(true);
    PlayIdle();
}

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Animator
