/*
 * Subscribes to an animation state while enabled and passes each notification to Fire, which picks
 * the matching callback groups by name. The subscriptions last from OnEnable to OnDisable, so a
 * change of animator in between takes effect at the next enable.
 */
#include "framework/Runtime/Skeletal/SimpleSkeletalEvent.h"

#include "platform/engine/TypeRegistry.h"

namespace Brasko::Skeletal {

ENGINE_REGISTER(Brasko::Skeletal::SimpleSkeletalEvent);

void SimpleSkeletalEvent::AnimGroup::Reflect(Engine::Reflector& r) {
    r.Field("name", name);
    r.Field("onEvent", onEvent);
}

void SimpleSkeletalEvent::EventGroup::Reflect(Engine::Reflector& r) {
    r.Field("name", name);
    r.Field("onEvent", onEvent);
}

void SimpleSkeletalEvent::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("animator", animator);
    r.Field("onStart", onStart);
    r.Field("onEnd", onEnd);
    r.Field("onComplete", onComplete);
    r.Field("onEvent", onEvent);
}

void SimpleSkeletalEvent::Reset() {
    if (!animator)
        animator = GetComponent<::Skeletal::SkeletonComponent>();
}

void SimpleSkeletalEvent::OnEnable() {
    ::Skeletal::AnimationState* state = animator ? animator.Get()->GetAnimationState() : nullptr;
    if (!state)
        return;
    using ::Skeletal::TrackEntry;
    subscriptions_.push_back(
        state->AddStartListener(*this, [this](TrackEntry& e) { Fire(onStart, e.AnimationName()); }));
    subscriptions_.push_back(
        state->AddEndListener(*this, [this](TrackEntry& e) { Fire(onEnd, e.AnimationName()); }));
    subscriptions_.push_back(
        state->AddCompleteListener(*this, [this](TrackEntry& e) { Fire(onComplete, e.AnimationName()); }));
    // Matched by the event's own name and not by the animation, so the same event raised from
    // different animations reaches the same groups.
    subscriptions_.push_back(state->AddEventListener(
        *this, [this](TrackEntry&, const ::Skeletal::Event& ev) { Fire(onEvent, ev.Name()); }));
}

void SimpleSkeletalEvent::OnDisable() {
    // Each enable appends four subscriptions, so keeping the old ones would make the groups fire
    // again for every re-enable.
    subscriptions_.clear();
}

} // namespace Brasko::Skeletal
