#pragma once

#include <functional>
#include <utility>

#include "platform/tween/TweenCore.h"
#include "platform/tween/ValueLerp.h"

namespace Tween {

/// A tween of one value through a getter and a setter. The start value is read when the tween first
/// leaves its delay (in a sequence: when the sequence reaches it), so chained tweens of one property
/// each start where the last one ended.
template <class T> class ValueTweenCore : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    /// Adjusts the end from the start once it is known (shortest-way rotations).
    using Prepare = std::function<void(const T& start, T& end)>;

    ValueTweenCore(Getter getter, Setter setter, T end, float duration_)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), requestedEnd_(end) {
        duration = duration_;
    }

    bool snapping = false;
    Prepare prepare;

    T StartValue() const { return start_; }
    T EndValue() const { return end_; }

    /// A new end (and duration when it is 0 or more) that the tween heads for from its start; with
    /// `snapStartValue` the start becomes the current value. The tween rewinds but keeps its play state.
    void ChangeEndValue(T value, float newDuration, bool snapStartValue) {
        requestedEnd_ = value;
        if (newDuration >= 0.0f)
            duration = newDuration;
        if (snapStartValue && IsTargetAlive()) {
            firstStart_ = getter_();
            MarkStartupDone();
        }
        start_ = firstStart_;
        end_ = requestedEnd_;
        if (prepare)
            prepare(start_, end_);
        firstEnd_ = end_;
        Rewind();
    }

protected:
    void Startup() override {
        firstStart_ = getter_();
        start_ = firstStart_;
        end_ = requestedEnd_;
        if (prepare)
            prepare(start_, end_);
        firstEnd_ = end_;
    }
    void ApplyLoop(int loopIndex, float localTime, bool) override {
        const bool backward = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
        const float t = backward ? duration - localTime : localTime;
        T v = ValueLerp::Lerp(start_, end_, Eased(t));
        setter_(snapping ? ValueLerp::Snap(v) : v);
    }
    void OnLoopRestart(int) override {
        if (loopType != LoopType::Incremental)
            return;
        T change = ValueLerp::Difference(start_, end_);
        start_ = end_;
        end_ = ValueLerp::Add(end_, change);
    }
    void OnRewind() override {
        start_ = firstStart_;
        end_ = firstEnd_;
    }

private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_{};
    T requestedEnd_{};
    T firstStart_{};
    T firstEnd_{};
};

} // namespace Tween
