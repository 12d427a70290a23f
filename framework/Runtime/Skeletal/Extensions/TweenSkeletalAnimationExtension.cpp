/*
 * Builds float tweens that read and write one property of an animation state, a track entry or a
 * utility bone. The state and entry overloads go through one helper, which takes a getter and a
 * setter and wraps them around a weak pointer; the bone goes through an engine reference instead.
 * Either way the target is looked up again on each read and write, so a tween does not keep its
 * target alive between calls.
 */
#include "framework/Runtime/Skeletal/Extensions/TweenSkeletalAnimationExtension.h"

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/tween/ValueTweens.h"

namespace Brasko::Skeletal::Extensions {

namespace {

// A getter and setter pair through a weak handle: reads 0 and writes nothing once the target is gone.
template <class Target, class Get, class Set>
Tween::Tween Weak(std::weak_ptr<Target> target, Get get, Set set, float endValue, float duration) {
    return Tween::To(
        [target, get]() {
            // The locked pointer keeps the target alive until the getter returns.
            auto t = target.lock();
            return t ? get(*t) : 0.0f;
        },
        [target, set](float v) {
            if (auto t = target.lock())
                set(*t, v);
        },
        endValue, duration);
}

} // namespace

Tween::Tween TweenSkeletalAnimationExtension::TweenTimeScale(::Skeletal::AnimationState& state,
                                                             float endValue, float duration) {
    // The weak handle comes from the state itself, so the state has to be owned by a shared
    // pointer; otherwise the handle is empty and the tween changes nothing.
    return Weak(
        state.weak_from_this(), [](::Skeletal::AnimationState& s) { return s.TimeScale(); },
        [](::Skeletal::AnimationState& s, float v) { s.SetTimeScale(v); }, endValue, duration);
}

Tween::Tween TweenSkeletalAnimationExtension::TweenTimeScale(const ::Skeletal::TrackEntryPtr& entry,
                                                             float endValue, float duration) {
    // A null entry gives an empty handle, so the tween reads 0 and its writes are dropped.
    return Weak(
        std::weak_ptr<::Skeletal::TrackEntry>(entry), [](::Skeletal::TrackEntry& e) { return e.TimeScale(); },
        [](::Skeletal::TrackEntry& e, float v) { e.SetTimeScale(v); }, endValue, duration);
}

Tween::Tween TweenSkeletalAnimationExtension::TweenAlpha(const ::Skeletal::TrackEntryPtr& entry,
                                                         float endValue, float duration) {
    return Weak(
        std::weak_ptr<::Skeletal::TrackEntry>(entry), [](::Skeletal::TrackEntry& e) { return e.Alpha(); },
        [](::Skeletal::TrackEntry& e, float v) { e.SetAlpha(v); }, endValue, duration);
}

Tween::Tween TweenSkeletalAnimationExtension::TweenTrackTime(const ::Skeletal::TrackEntryPtr& entry,
                                                             float endValue, float duration) {
    return Weak(
        std::weak_ptr<::Skeletal::TrackEntry>(entry), [](::Skeletal::TrackEntry& e) { return e.TrackTime(); },
        [](::Skeletal::TrackEntry& e, float v) { e.SetTrackTime(v); }, endValue, duration);
}

Tween::Tween TweenSkeletalAnimationExtension::TweenOverrideAlpha(::Skeletal::UtilityBone& bone,
                                                                 float endValue, float duration) {
    // Both lambdas copy this reference, so neither depends on the bone parameter after the call
    // returns.
    Engine::Ref<::Skeletal::UtilityBone> ref(&bone);
    return Tween::To([ref]() { return ref ? ref.Get()->OverrideAlpha() : 0.0f; },
                     [ref](float v) {
                         if (auto* b = ref.Get())
                             b->SetOverrideAlpha(v);
                     },
                     endValue, duration);
}

} // namespace Brasko::Skeletal::Extensions
