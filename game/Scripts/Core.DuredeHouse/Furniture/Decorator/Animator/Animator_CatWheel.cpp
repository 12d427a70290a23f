/*
 * Runs a wheel's two looping tracks and its sound. StartAnimation sets them going, and they run on
 * past its sequence until EndAnimation slows the wheel to a halt or CancelAnimation cuts it off.
 * The spin-down works on the time scale of the whole animation state, so both tracks slow
 * together, and that scale has to be back at 1 before the next clip can run at normal speed.
 */
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/Animator/Animator_CatWheel.h"

#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "framework/Runtime/Skeletal/Extensions/TweenSkeletalAnimationExtension.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/skeletal/AnimationReferenceAsset.h"
#include "platform/skeletal/AnimationState.h"
#include "platform/skeletal/SkeletonComponent.h"

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Animator {

ENGINE_REGISTER(Animator_CatWheel);

void Animator_CatWheel::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("animator", animator);
    r.Field("wheelAnim", wheelAnim);
    r.Field("catPosAnim", catPosAnim);
    r.Field("wheelSfx", wheelSfx);
}

Skeletal::AnimationState* Animator_CatWheel::State() const {
    return animator ? animator->GetAnimationState() : nullptr;
}

void Animator_CatWheel::StopSound() const {
    if (wheelSfx)
        wheelSfx->Stop(true);
}

// The sound is started through wheelSfx and not by a component of this object, so it is stopped by
// hand when the wheel is disabled.
void Animator_CatWheel::OnDisable() {
    StopSound();
}

::Tween::Sequence Animator_CatWheel::StartAnimation() {
    _seq.Kill(true);
    // One length of the wheel clip. It only sets how long the returned sequence lasts, as the clip
    // itself loops.
    const float spin = wheelAnim && wheelAnim->GetAnimation() ? wheelAnim->GetAnimation()->Duration() : 0.0f;
    _seq = ::Tween::Sequence::Create();
    _seq.AppendCallback(
            Engine::BindLambda(this,
                               [](Animator_CatWheel* self) {
                                   if (Skeletal::AnimationState* state = self->State()) {
                                       // A spin-down that was cut short can leave the scale below
                                       // 1, which would make the new spin slow or frozen.
                                       state->SetTimeScale(1.0f);
                                       if (self->wheelAnim && self->wheelAnim->GetAnimation())
                                           state->SetAnimation(0, *self->wheelAnim->GetAnimation(), true);
                                       if (self->catPosAnim && self->catPosAnim->GetAnimation())
                                           state->SetAnimation(1, *self->catPosAnim->GetAnimation(), true);
                                   }
                                   if (self->wheelSfx)
                                       self->wheelSfx->Play(true);
                               }))
        .AppendInterval(spin)
        .SetLink(GetGameObject());
    return _seq;
}

::Tween::Sequence Animator_CatWheel::EndAnimation() {
    _seq.Kill(true);
    _seq = ::Tween::Sequence::Create();
    _seq.AppendCallback(Engine::BindLambda(this, [](Animator_CatWheel* self) { self->StopSound(); }));
    // The scale eases from its current value to 0 over 0.8 s. Without a skeleton the sequence
    // waits the same 0.8 s, so a caller's later steps keep their timing.
    if (Skeletal::AnimationState* state = State())
        _seq.Append(Brasko::Skeletal::Extensions::TweenSkeletalAnimationExtension::TweenTimeScale(
                        *state, 0.0f, SpinDownSeconds)
                        .SetEase(::Tween::Ease::OutSine));
    else
        _seq.AppendInterval(SpinDownSeconds);
    _seq.AppendCallback(Engine::BindLambda(this,
                                           [](Animator_CatWheel* self) {
                                               if (Skeletal::AnimationState* state = self->State()) {
                                                   // At scale 0 whatever plays next on this state would
                                                   // stand still, so the scale is restored as the
                                                   // tracks are cleared.
                                                   state->SetTimeScale(1.0f);
                                                   state->ClearTracks();
                                               }
                                           }))
        .SetLink(GetGameObject());
    return _seq;
}

// Stops at once, with no spin-down and no sequence for the caller to wait on.
void Animator_CatWheel::CancelAnimation() {
    _seq.Kill(true);
    if (Skeletal::AnimationState* state = State())
        state->ClearTracks();
    StopSound();
}

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Animator
