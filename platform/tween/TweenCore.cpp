/*
 * Runs the clock of a tween: delay, start, loops, completion and kill. Frame updates, jumps to the
 * end and moves by a parent sequence all meet in Begin, which starts the tween up once, and then
 * in GotoPosition, which shows a position through the subclass's ApplyLoop. User callbacks go
 * through Fire and may pause, restart or kill the tween, so `active` is checked again after many
 * of these calls. Keep those checks when adding steps.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/engine/Log.h"

namespace Tween {

void TweenCore::Update(float dt, bool manualCall) {
    if (!active || !playing)
        return;
    if (!IsTargetAlive()) {
        KillSilently();
        return;
    }
    if (fresh_) {
        // The time-0 update of a tween that the tween phase meets for the first time; a manual call
        // makes it and advances in one go.
        fresh_ = false;
        if (!manualCall)
            dt = 0.0f;
    }
    float rest = dt;
    // Time left over once the delay ends goes into the tween. With a delay of 0.5, 0.4 already
    // elapsed and a step of 0.3, the tween advances by 0.2.
    if (delayElapsed_ < delay) {
        delayElapsed_ += rest;
        if (delayElapsed_ < delay)
            return;
        rest = delayElapsed_ - delay;
        delayElapsed_ = delay;
    }
    Begin(true);
    if (!active || !playing)
        return;
    GotoPosition(position_ + rest, true, true);
}

// Each flag changes before its call, so a callback that comes back here does not repeat the step.
// Without callbacks the flags are used up all the same, and OnStart will not fire later.
void TweenCore::Begin(bool callbacks) {
    if (!startupDone_) {
        startupDone_ = true;
        Startup();
    }
    if (!started_) {
        started_ = true;
        if (callbacks)
            Fire(onStart);
    }
    if (playPending_ && active) {
        playPending_ = false;
        if (callbacks)
            Fire(onPlay);
    }
}

void TweenCore::GotoPosition(float pos, bool callbacks, bool fireComplete) {
    const bool endless = loops < 0;
    const float full = FullDuration();
    pos = std::max(0.0f, endless ? pos : std::min(pos, full));
    if (pos < full)
        complete = false;
    if (duration <= 0.0f) {
        // Nothing to animate: the end shows at once.
        ApplyLoop(0, 0.0f, callbacks);
        if (active && !endless)
            FinishAt(callbacks, fireComplete);
        return;
    }
    // The exact end belongs to the last loop, not to one after it. With a duration of 2 and 3
    // loops, position 6 gives index 3, capped to 2, and a local time of 2.
    int loopIndex = static_cast<int>(std::floor(pos / duration));
    if (!endless)
        loopIndex = std::min(loopIndex, loops - 1);
    // Moving back lowers the count without replaying anything. Moving forward shows each passed
    // loop at its end: with a duration of 1, going from 0.5 to 2.3 finishes loops 0 and 1, then
    // shows loop 2 at 0.3.
    completedLoops_ = std::min(completedLoops_, loopIndex);
    while (completedLoops_ < loopIndex) {
        ApplyLoop(completedLoops_, duration, callbacks);
        if (!active)
            return;
        ++completedLoops_;
        if (callbacks)
            Fire(onStepComplete);
        if (!active)
            return;
        OnLoopRestart(completedLoops_);
    }
    const float local = std::clamp(pos - static_cast<float>(loopIndex) * duration, 0.0f, duration);
    ApplyLoop(loopIndex, local, callbacks);
    if (!active)
        return;
    // Stored before OnUpdate, so the callback reads the new position.
    position_ = pos;
    if (callbacks)
        Fire(onUpdate);
    if (active && !endless && pos >= full && !complete)
        FinishAt(callbacks, fireComplete);
}

// Reports the last loop's step, which the loop in GotoPosition leaves out. A tween with a parent
// stays active and playing, so its sequence can move it again.
void TweenCore::FinishAt(bool callbacks, bool fireComplete) {
    complete = true;
    position_ = FullDuration();
    completedLoops_ = loops;
    if (callbacks)
        Fire(onStepComplete);
    if (fireComplete && active)
        Fire(onComplete);
    // A tween restarted from its own completion plays on (a follower chaining its walks does this).
    if (parent || !active || !complete)
        return;
    playing = false;
    if (autoKill)
        Kill(false);
}

void TweenCore::Complete(bool withCallbacks) {
    // A callback fired on the way may ask again; the jump under way already does it.
    if (!active || loops < 0 || (complete && !parent) || completing_)
        return;
    if (!IsTargetAlive()) {
        KillSilently();
        return;
    }
    completing_ = true;
    // Skips the first zero-length update and whatever remains of the delay.
    fresh_ = false;
    delayElapsed_ = delay;
    Begin(withCallbacks);
    if (active)
        GotoPosition(FullDuration(), withCallbacks, true);
    completing_ = false;
}

void TweenCore::Kill(bool completeFirst) {
    if (!active)
        return;
    // Completing may already kill an auto-killed tween; the check below keeps OnKill from firing
    // twice. An endless tween ignores the request and is simply killed.
    if (completeFirst) {
        Complete(false);
        if (!active)
            return;
    }
    active = false;
    playing = false;
    OnKilled();
    Fire(onKill);
}

// Subclasses still get OnKilled; only the user's callback is left out.
void TweenCore::KillSilently() {
    if (!active)
        return;
    active = false;
    playing = false;
    OnKilled();
}

void TweenCore::Pause() {
    if (active)
        playing = false;
}

// A completed tween stays stopped here; Restart is what clears completion.
void TweenCore::Play() {
    if (!active || playing || complete)
        return;
    playing = true;
    playPending_ = true;
}

void TweenCore::Restart(bool includeDelay) {
    if (!active)
        return;
    if (!IsTargetAlive()) {
        KillSilently();
        return;
    }
    if (includeDelay)
        delayElapsed_ = 0.0f;
    // Progress is cleared before the subclass resets its values, and the start is then shown at
    // once. A tween that has not started up has no start values to show yet.
    Rewind();
    OnRewind();
    if (startupDone_)
        ApplyLoop(0, 0.0f, false);
    playing = true;
    playPending_ = true;
    fresh_ = true;
}

void TweenCore::Rewind() {
    complete = false;
    position_ = 0.0f;
    completedLoops_ = 0;
}

// `playing` is not consulted here, so the caller's time alone moves the tween. With a delay of
// 0.5, time 1.2 shows position 0.7.
void TweenCore::SequencedGoto(float time, bool callbacks, bool fireComplete) {
    if (!active)
        return;
    if (!IsTargetAlive()) {
        KillSilently();
        return;
    }
    fresh_ = false;
    if (time < delay) {
        // Moving back before its start shows its start values again.
        if (started_)
            SequencedRewind();
        return;
    }
    delayElapsed_ = delay;
    Begin(callbacks);
    if (!active)
        return;
    GotoPosition(time - delay, callbacks, fireComplete);
}

void TweenCore::SequencedRewind() {
    if (!active)
        return;
    Rewind();
    OnRewind();
    if (startupDone_ && IsTargetAlive())
        ApplyLoop(0, 0.0f, false);
}

float TweenCore::FullDuration() const {
    if (loops < 0)
        return std::numeric_limits<float>::infinity();
    return duration * static_cast<float>(std::max(loops, 1));
}

float TweenCore::Elapsed(bool includeLoops) const {
    if (includeLoops || duration <= 0.0f)
        return position_;
    // At completion the count equals `loops`, so the subtraction below would give 0: 6 - 3 * 2 for
    // three loops of 2 seconds.
    if (complete)
        return duration;
    return position_ - static_cast<float>(completedLoops_) * duration;
}

// A null pointer means there is no object to watch, and counts as alive.
bool TweenCore::IsTargetAlive() const {
    return (!target || target->alive) && (!link || link->alive);
}

// A custom curve receives progress, so 0.5 of 2 seconds arrives as 0.25; a zero duration counts as
// finished.
float TweenCore::Eased(float time) const {
    if (customEase)
        return customEase(duration > 0.0f ? time / duration : 1.0f);
    Ease e = ease == Ease::Unset ? DefaultEase() : ease;
    return EaseFunctions::Evaluate(e, time, duration, overshoot, period);
}

void TweenCore::Fire(const Callback& cb) {
    if (!cb)
        return;
    // shared_from_this requires the core to be owned by a shared_ptr, so cores must not live on
    // the stack.
    try {
        // Copies first: the callback may replace itself or drop the tween's last owner.
        auto keep = shared_from_this();
        auto fn = cb;
        fn();
    } catch (const std::exception& e) {
        Engine::Log::Exception(e);
    } catch (...) {
        Engine::Log::Error("a tween callback threw an exception that is not a std::exception");
    }
}

} // namespace Tween
