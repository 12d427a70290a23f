#pragma once

#include <functional>

#include "platform/tasks/Binding.h"
#include "platform/tasks/DelayType.h"
#include "platform/tasks/Timing.h"
#include "platform/tasks/WaitAwaiter.h"

namespace Tasks {

/// Resumes at the given timing of the next frame. Bound to an owner (`NextFrame(this)`) or a token, a
/// wait whose owner is gone cancels its coroutine instead of resuming it; so do all waits below.
WaitAwaiter NextFrame(Binding binding = {});
WaitAwaiter NextFrame(Timing timing, Binding binding = {});
/// Resumes at the next pass of that timing: later in this frame when it has not run yet.
WaitAwaiter Yield(Timing timing = Timing::Update, Binding binding = {});
/// Resumes `frames` frames later (0 or less: does not suspend).
WaitAwaiter Frames(int frames, Binding binding = {});
WaitAwaiter Frames(int frames, Timing timing, Binding binding = {});
/// Resumes at update timing once `seconds` of the chosen clock have passed, always in a later frame.
WaitAwaiter Delay(double seconds, DelayType type = DelayType::Scaled, Binding binding = {});
WaitAwaiter DelayMs(int milliseconds, DelayType type = DelayType::Scaled, Binding binding = {});
/// Resumes at update timing once `predicate` holds (it is tested once at once, then at every pass).
/// An exception from the predicate ends the wait and is thrown out of the co_await.
WaitAwaiter WaitUntil(std::function<bool()> predicate, Binding binding = {});
BindAwaiter BindTo(Binding binding);

} // namespace Tasks
