#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/EaseFunctions.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/UpdateType.h"

namespace Tween {

/// The settings, state and timing rules shared by every tween and sequence. Handles point at it weakly;
/// the tween manager (or the sequence holding it) owns it.
///
/// Timing: the first update after creation (or Restart) runs with elapsed 0, so the time-0 callbacks
/// fire then; time advances from the next update. The delay runs first; OnStart (once) and OnPlay (each
/// time play begins) follow it, then OnUpdate on every update; at the end OnStepComplete, OnComplete and,
/// when auto-killed, OnKill.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    using Callback = std::function<void()>;

    virtual ~TweenCore() = default;

    // Settings.
    float delay = 0.0f;
    float duration = 0.0f;
    Ease ease = Ease::Unset;
    float overshoot = EaseFunctions::DefaultOvershoot;
    float period = 0.0f;
    /// When set, shapes progress (0..1 of a loop) in place of `ease`: an authored curve.
    std::function<float(float)> customEase;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    bool autoKill = true;
    bool unscaled = false;
    bool manual = false;
    Callback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;
    /// The tween stops silently once either object is gone.
    std::shared_ptr<const Engine::Liveness> link;
    std::shared_ptr<const Engine::Liveness> target;

    // State.
    bool active = true;
    bool playing = true;
    bool complete = false;
    /// Set when the sequence holding it took it over.
    TweenCore* parent = nullptr;

    /// One frame of a tween that stands alone (not in a sequence).
    void Update(float dt, bool manualCall = false);
    /// Jumps to the end. OnComplete fires either way; `withCallbacks` also fires what lies on the way
    /// (a sequence's callbacks, its children's callbacks, OnUpdate). Endless tweens cannot complete.
    void Complete(bool withCallbacks);
    /// Ends the tween for good (OnKill fires); with `complete` it first jumps to the end.
    void Kill(bool complete);
    /// Ends it without any callback: its target or link object is gone, or the world is torn down.
    void KillSilently();
    void Pause();
    void Play();
    /// Back to the start (the delay too, unless told otherwise) and playing.
    void Restart(bool includeDelay);

    /// Moves a tween held by a sequence to `time` of its own span (delay included).
    void SequencedGoto(float time, bool callbacks, bool fireComplete);
    /// Back to its start without callbacks, as a restarting sequence does.
    void SequencedRewind();

    /// One loop, or every loop (infinity when endless).
    float FullDuration() const;
    /// Delay plus every loop: its length inside a sequence.
    float Span() const { return delay + FullDuration(); }
    float Elapsed(bool includeLoops) const;
    int CompletedLoops() const { return completedLoops_; }
    bool IsTargetAlive() const;
    /// The time-0 update still to come: new tweens wait for the tween phase.
    bool IsFresh() const { return fresh_; }

protected:
    /// Takes start values; runs once, when the tween first leaves its delay.
    virtual void Startup() {}
    /// Shows the tween at `localTime` (0..duration) of loop `loopIndex`.
    virtual void ApplyLoop(int loopIndex, float localTime, bool callbacks) = 0;
    /// A new loop begins after `completedLoops` loops (incremental values move on here).
    virtual void OnLoopRestart(int completedLoops) { (void)completedLoops; }
    /// Back to the first loop's start values.
    virtual void OnRewind() {}
    virtual void OnKilled() {}
    virtual Ease DefaultEase() const { return EaseFunctions::DefaultEase; }

    float Eased(float time) const;
    /// Runs a user callback; an exception it throws is logged and ends only that call.
    void Fire(const Callback& cb);
    bool StartupDone() const { return startupDone_; }
    void MarkStartupDone() { startupDone_ = true; }
    /// Forgets progress (not the delay): the next update shows the start again.
    void Rewind();

private:
    void Begin(bool callbacks);
    void GotoPosition(float pos, bool callbacks, bool fireComplete);
    void FinishAt(bool callbacks, bool fireComplete);

    bool fresh_ = true;
    bool startupDone_ = false;
    bool started_ = false;
    bool playPending_ = true;
    bool completing_ = false;
    float delayElapsed_ = 0.0f;
    float position_ = 0.0f;
    int completedLoops_ = 0;
};

} // namespace Tween
