/*
 * Builds the conditions that coroutines wait on: a frame number, a clock deadline or a predicate.
 * Each one is filled in with its binding and wrapped in an awaiter, and the shorter overloads
 * forward with update timing. Frame and clock are read when the function is called, so an awaiter
 * stored before co_await counts from its creation.
 */
#include "platform/tasks/Awaiters.h"

#include <exception>

#include "platform/engine/Time.h"

namespace Tasks {
namespace {

WaitCondition FrameWait(std::int64_t frame, Timing timing, Binding binding) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::Frame;
    c.timing = timing;
    c.frame = frame;
    c.binding = std::move(binding);
    return c;
}

} // namespace

WaitAwaiter NextFrame(Binding binding) {
    return NextFrame(Timing::Update, std::move(binding));
}

WaitAwaiter NextFrame(Timing timing, Binding binding) {
    return WaitAwaiter(FrameWait(Engine::Time::FrameCount() + 1, timing, std::move(binding)));
}

// The target is the frame already running, so the wait asks for a timing and not for a new frame.
WaitAwaiter Yield(Timing timing, Binding binding) {
    return WaitAwaiter(FrameWait(Engine::Time::FrameCount(), timing, std::move(binding)));
}

WaitAwaiter Frames(int frames, Binding binding) {
    return Frames(frames, Timing::Update, std::move(binding));
}

WaitAwaiter Frames(int frames, Timing timing, Binding binding) {
    // At frame 10, a count of 3 targets frame 13. Zero or less marks the awaiter ready from the
    // start.
    return WaitAwaiter(FrameWait(Engine::Time::FrameCount() + frames, timing, std::move(binding)),
                       frames <= 0);
}

WaitAwaiter Delay(double seconds, DelayType type, Binding binding) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::Time;
    c.clock = type;
    const double now =
        type == DelayType::Scaled ? Engine::Time::TimeSinceStart() : Engine::Time::UnscaledTime();
    // A deadline has meaning only on the clock it was computed from, so c.clock must name that
    // same clock.
    c.deadline = now + seconds;
    c.binding = std::move(binding);
    return WaitAwaiter(std::move(c));
}

WaitAwaiter DelayMs(int milliseconds, DelayType type, Binding binding) {
    // The floating divisor keeps fractions: 250 gives 0.25, where integer division would give 0.
    return Delay(milliseconds / 1000.0, type, std::move(binding));
}

WaitAwaiter WaitUntil(std::function<bool()> predicate, Binding binding) {
    WaitCondition c;
    c.kind = WaitCondition::Kind::Until;
    c.binding = std::move(binding);
    bool ready = false;
    try {
        ready = !c.binding.IsBroken() && predicate && predicate();
    } catch (...) {
        // Tested again inside the pass, where the fault travels to the coroutine.
    }
    // Moved only after the early test, which still needs it. An empty predicate becomes one that
    // is true, so the wait can end.
    c.until = predicate ? std::move(predicate) : [] { return true; };
    return WaitAwaiter(std::move(c), ready);
}

BindAwaiter BindTo(Binding binding) {
    return BindAwaiter(std::move(binding));
}

} // namespace Tasks
