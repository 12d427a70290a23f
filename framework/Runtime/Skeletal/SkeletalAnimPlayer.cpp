/*
 * Plays a list of animation groups, in list order, each time the component is enabled. Awake looks
 * up the skeleton component and the graphic, and OnEnable applies each named group to the state of
 * both, not just to the first one found.
 */
#include "framework/Runtime/Skeletal/SkeletalAnimPlayer.h"

#include "framework/Runtime/Skeletal/SkeletonLookup.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Skeletal {

ENGINE_REGISTER(Brasko::Skeletal::SkeletalAnimPlayer);

void SkeletalAnimPlayer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("animations", animations);
}

void SkeletalAnimPlayer::Awake() {
    FindSkeletonOrLeave(*this, "SkeletalAnimPlayer", _anim, _graphic);
}

void SkeletalAnimPlayer::OnEnable() {
    ::Skeletal::AnimationState* animState = _anim ? _anim.Get()->GetAnimationState() : nullptr;
    ::Skeletal::AnimationState* graphicState = _graphic ? _graphic.Get()->GetAnimationState() : nullptr;
    for (const auto& group : animations) {
        // A group without an animation name is skipped and the rest still play.
        if (group.animName.empty())
            continue;
        if (animState)
            group.Play(*animState);
        if (graphicState)
            group.Play(*graphicState);
    }
}

} // namespace Brasko::Skeletal
