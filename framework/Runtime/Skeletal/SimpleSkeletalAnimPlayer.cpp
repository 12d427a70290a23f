/*
 * Restarts one animation on a track, with a random delay and start time, each time the component
 * is enabled with playOnEnable set. Awake has to fill the two skeleton references first, because
 * SetAnimation finds its state through them.
 */
#include "framework/Runtime/Skeletal/SimpleSkeletalAnimPlayer.h"

#include "framework/Runtime/Extensions/VectorExtension.h"
#include "framework/Runtime/Skeletal/SkeletonLookup.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Skeletal {

ENGINE_REGISTER(Brasko::Skeletal::SimpleSkeletalAnimPlayer);

void SimpleSkeletalAnimPlayer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("playOnEnable", playOnEnable);
    r.Field("trackId", trackId);
    r.Field("animName", animName);
    r.Field("loop", loop);
    r.Field("delayRange", delayRange);
    r.Field("offsetRange", offsetRange);
}

void SimpleSkeletalAnimPlayer::Awake() {
    // The result can be ignored: on failure both references stay empty and SetAnimation finds no
    // state.
    FindSkeletonOrLeave(*this, "SimpleSkeletalAnimPlayer", _anim, _graphic);
}

void SimpleSkeletalAnimPlayer::OnEnable() {
    if (playOnEnable)
        SetAnimation();
}

::Skeletal::AnimationState* SimpleSkeletalAnimPlayer::AnimState() const {
    return StateOf(_anim, _graphic);
}

void SimpleSkeletalAnimPlayer::SetAnimation() {
    ::Skeletal::AnimationState* state = AnimState();
    if (!state)
        return;
    state->SetEmptyAnimation(trackId, 0.0f);
    auto entry =
        state->AddAnimation(trackId, animName, loop, Extensions::VectorExtension::Random(delayRange));
    // The offset is a fraction, so it scales with the clip: a draw of 0.25 on a 2 second animation
    // starts it at 0.5 seconds.
    if (entry)
        entry->SetTrackTime(Extensions::VectorExtension::Random(offsetRange) *
                            entry->GetAnimation().Duration());
}

} // namespace Brasko::Skeletal
