#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseFunctions.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/PathTweenCore.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/UpdateType.h"
#include "platform/tween/ValueTweenCore.h"

namespace Tween {

/// What Tween and Sequence handles share: a small copyable value that reads as inactive once its tween
/// is killed (or completed and auto-killed). Everything called on a dead handle does nothing.
/// Setters return the handle, so they chain.
template <class Self> class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    bool IsActive() const { return Live() != nullptr; }
    bool IsPlaying() const {
        return Read([](TweenCore& c) { return c.playing; });
    }
    bool IsComplete() const {
        return Read([](TweenCore& c) { return c.complete; });
    }
    /// Seconds played, the delay not included (with loops: of every loop so far).
    float Elapsed(bool includeLoops = true) const {
        return Read([&](TweenCore& c) { return c.Elapsed(includeLoops); });
    }
    /// One loop, or every loop (infinity when endless); the delay not included.
    float Duration(bool includeLoops = true) const {
        return Read([&](TweenCore& c) { return includeLoops ? c.FullDuration() : c.duration; });
    }
    float Delay() const {
        return Read([](TweenCore& c) { return c.delay; });
    }
    int CompletedLoops() const {
        return Read([](TweenCore& c) { return c.CompletedLoops(); });
    }
    int Loops() const {
        return Read([](TweenCore& c) { return c.loops; });
    }

    /// Back and Elastic take the default overshoot (1.70158) unless given one.
    Self& SetEase(Ease ease) { return SetEase(ease, EaseFunctions::DefaultOvershoot, 0.0f); }
    /// For Back the overshoot, for Elastic the amplitude, for Flash the number of flashes.
    Self& SetEase(Ease ease, float overshootOrAmplitude) { return SetEase(ease, overshootOrAmplitude, 0.0f); }
    /// `period`: for Elastic, the swing period as a fraction of the duration.
    Self& SetEase(Ease ease, float amplitude, float period) {
        return Edit([&](TweenCore& c) {
            c.ease = ease;
            c.customEase = nullptr;
            c.overshoot = amplitude;
            c.period = period;
        });
    }
    /// A shape of its own (progress 0..1 in, eased progress out), such as an animation curve's AsEase().
    Self& SetEase(std::function<float(float)> shape) {
        return Edit([&](TweenCore& c) { c.customEase = std::move(shape); });
    }
    Self& SetDelay(float seconds) {
        return Edit([&](TweenCore& c) { c.delay = seconds < 0 ? 0 : seconds; });
    }
    /// `loops` counts every play (1: once); -1 loops without end.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Edit([&](TweenCore& c) {
            c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            c.loopType = type;
        });
    }
    /// Not auto-killed, a tween stays after it completes, to be restarted or retargeted.
    Self& SetAutoKill(bool autoKill = true) {
        return Edit([&](TweenCore& c) { c.autoKill = autoKill; });
    }
    /// Real time instead of game time.
    Self& SetUpdate(bool unscaled) {
        return Edit([&](TweenCore& c) { c.unscaled = unscaled; });
    }
    /// Manual tweens advance only through ManualUpdate.
    Self& SetUpdate(UpdateType type) {
        return Edit([&](TweenCore& c) {
            c.manual = type == UpdateType::Manual;
            c.unscaled = type == UpdateType::Unscaled;
        });
    }
    /// Kills the tween (silently) once `gameObject` is destroyed.
    Self& SetLink(const Engine::Object* gameObject) {
        return Edit([&](TweenCore& c) { c.link = gameObject ? gameObject->LivenessBlock() : nullptr; });
    }
    /// The object the tween animates: once it is destroyed the tween stops silently.
    Self& SetTarget(const Engine::Object* object) {
        return Edit([&](TweenCore& c) { c.target = object ? object->LivenessBlock() : nullptr; });
    }

    Self& OnStart(std::function<void()> fn) { return SetCallback(&TweenCore::onStart, std::move(fn)); }
    Self& OnPlay(std::function<void()> fn) { return SetCallback(&TweenCore::onPlay, std::move(fn)); }
    Self& OnUpdate(std::function<void()> fn) { return SetCallback(&TweenCore::onUpdate, std::move(fn)); }
    Self& OnStepComplete(std::function<void()> fn) {
        return SetCallback(&TweenCore::onStepComplete, std::move(fn));
    }
    Self& OnComplete(std::function<void()> fn) { return SetCallback(&TweenCore::onComplete, std::move(fn)); }
    Self& OnKill(std::function<void()> fn) { return SetCallback(&TweenCore::onKill, std::move(fn)); }

    /// Ends the tween where it stands, or (with `complete`) at its end with OnComplete first.
    void Kill(bool complete = false) const {
        Do([&](TweenCore& c) { c.Kill(complete); });
    }
    /// Jumps to the end: OnComplete fires; with `withCallbacks` so does everything on the way.
    void Complete(bool withCallbacks = false) const {
        Do([&](TweenCore& c) { c.Complete(withCallbacks); });
    }
    Self& Pause() {
        return Edit([](TweenCore& c) { c.Pause(); });
    }
    Self& Play() {
        return Edit([](TweenCore& c) { c.Play(); });
    }
    /// From the start again (with its delay unless told otherwise), playing.
    void Restart(bool includeDelay = true) const {
        Do([&](TweenCore& c) { c.Restart(includeDelay); });
    }
    /// Advances a tween set to UpdateType::Manual (by the real time when it is also unscaled).
    void ManualUpdate(float dt, float unscaledDt) const {
        Do([&](TweenCore& c) {
            if (c.manual && !c.parent)
                c.Update(c.unscaled ? unscaledDt : dt, true);
        });
    }

    /// A new end value (and duration when given) for a value or path tween; see ValueTweenCore.
    template <class T> Self& ChangeEndValue(T value, float duration = -1.0f, bool snapStartValue = false) {
        return Edit([&](TweenCore& c) {
            if (auto* v = dynamic_cast<ValueTweenCore<T>*>(&c))
                v->ChangeEndValue(value, duration, snapStartValue);
            else if (auto* p = dynamic_cast<PathTweenCore*>(&c); p && PathTweenCore::Accepts<T>)
                p->ChangeEndValue(PathTweenCore::ToPoint(value), duration, snapStartValue);
            else
                Engine::Log::Warning("ChangeEndValue: the value does not fit this tween");
        });
    }

    /// The core, for the library's own code and for extensions (null when dead).
    std::shared_ptr<TweenCore> Live() const {
        auto c = core_.lock();
        return c && c->active ? c : nullptr;
    }

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) {
        return !a.core_.owner_before(b.core_) && !b.core_.owner_before(a.core_);
    }

protected:
    template <class F> Self& Edit(F&& f) {
        Do(std::forward<F>(f));
        return static_cast<Self&>(*this);
    }
    template <class F> void Do(F&& f) const {
        if (auto c = Live())
            f(*c);
    }
    template <class F> auto Read(F&& f) const -> decltype(f(std::declval<TweenCore&>())) {
        if (auto c = Live())
            return f(*c);
        return {};
    }
    Self& SetCallback(TweenCore::Callback TweenCore::*slot, std::function<void()> fn) {
        return Edit([&](TweenCore& c) { c.*slot = std::move(fn); });
    }

    std::weak_ptr<TweenCore> core_;
};

} // namespace Tween
