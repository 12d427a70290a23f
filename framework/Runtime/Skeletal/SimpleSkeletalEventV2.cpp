/*
 * Chooses between a skeleton component and a graphic once, in Awake, and relays the chosen state's
 * notifications while enabled. OnEnable asks AnimState for that state and hands the names to the
 * Fire of SimpleSkeletalEvent. Awake must have run before, since without its flags AnimState
 * returns null and nothing is subscribed.
 */
#include "framework/Runtime/Skeletal/SimpleSkeletalEventV2.h"

#include "platform/engine/TypeRegistry.h"

namespace Brasko::Skeletal {

ENGINE_REGISTER(Brasko::Skeletal::SimpleSkeletalEventV2);

void SimpleSkeletalEventV2::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("dataAsset", dataAsset);
    r.Field("animator", animator);
    r.Field("graphic", graphic);
    r.Field("onStart", onStart);
    r.Field("onInterrupt", onInterrupt);
    r.Field("onEnd", onEnd);
    r.Field("onComplete", onComplete);
    r.Field("onEvent", onEvent);
}

void SimpleSkeletalEventV2::Reset() {
    if (!animator)
        animator = GetComponent<::Skeletal::SkeletonComponent>();
    if (!graphic)
        graphic = GetComponent<::Skeletal::SkeletonGraphic>();
    // Comes last because it reads the two references filled above; the graphic's data is used only
    // when there is no component.
    if (!dataAsset)
        dataAsset = animator ? animator.Get()->GetSkeletonData()
                             : (graphic ? graphic.Get()->GetSkeletonData() : nullptr);
}

void SimpleSkeletalEventV2::Awake() {
    // A component without an animation state at this point loses to the graphic. The flags are not
    // set again, so at most one source is used from here on.
    useAnimator_ = animator && animator.Get()->GetAnimationState();
    useGraphic_ = !useAnimator_ && graphic && graphic.Get()->GetAnimationState();
}

::Skeletal::AnimationState* SimpleSkeletalEventV2::AnimState() const {
    // The reference is tested again because the owner may have gone since Awake; there is no
    // fallback to the graphic then.
    if (useAnimator_)
        return animator ? animator.Get()->GetAnimationState() : nullptr;
    if (useGraphic_)
        return graphic ? graphic.Get()->GetAnimationState() : nullptr;
    return nullptr;
}

void SimpleSkeletalEventV2::OnEnable() {
    ::Skeletal::AnimationState* state = AnimState();
    if (!state)
        return;
    using ::Skeletal::TrackEntry;
    using Relay = SimpleSkeletalEvent;
    subscriptions_.push_back(
        state->AddStartListener(*this, [this](TrackEntry& e) { Relay::Fire(onStart, e.AnimationName()); }));
    subscriptions_.push_back(state->AddInterruptListener(
        *this, [this](TrackEntry& e) { Relay::Fire(onInterrupt, e.AnimationName()); }));
    subscriptions_.push_back(
        state->AddEndListener(*this, [this](TrackEntry& e) { Relay::Fire(onEnd, e.AnimationName()); }));
    subscriptions_.push_back(state->AddCompleteListener(
        *this, [this](TrackEntry& e) { Relay::Fire(onComplete, e.AnimationName()); }));
    subscriptions_.push_back(state->AddEventListener(
        *this, [this](TrackEntry&, const ::Skeletal::Event& ev) { Relay::Fire(onEvent, ev.Name()); }));
}

void SimpleSkeletalEventV2::OnDisable() {
    subscriptions_.clear();
}

} // namespace Brasko::Skeletal
