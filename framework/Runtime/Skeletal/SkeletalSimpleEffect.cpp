/*
 * Waits for an animation to complete and then deactivates or destroys the whole object, depending
 * on the end mode.
 */
#include "framework/Runtime/Skeletal/SkeletalSimpleEffect.h"

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Skeletal {

ENGINE_REGISTER(Brasko::Skeletal::SkeletalSimpleEffect);

void SkeletalSimpleEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("skeletonAnim", skeletonAnim);
    r.Field("endMode", endMode);
}

void SkeletalSimpleEffect::Awake() {
    // The mode is tested only once here: an effect that wakes as Loop gets no listener, so
    // changing its mode later does not end it.
    if (endMode == EndMode::Loop || !skeletonAnim)
        return;
    if (::Skeletal::AnimationState* state = skeletonAnim.Get()->GetAnimationState())
        onComplete_ = state->AddCompleteListener(*this, [this](::Skeletal::TrackEntry&) { OnComplete(); });
}

void SkeletalSimpleEffect::OnComplete() {
    if (endMode == EndMode::Destroy)
        Engine::Destroy(GetGameObject());
    else if (endMode == EndMode::Disable)
        GetGameObject()->SetActive(false);
}

} // namespace Brasko::Skeletal
