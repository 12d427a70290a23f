/*
 * Counts elapsed time up to a target, driven by its owner: time advances only inside OnTime. Set
 * or Clear arms the timer, and OnTime disarms it in the call that reports true.
 */
#include "framework/Runtime/Helper/Timer.h"

#include <fmt/format.h>

#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"

namespace Brasko::Helper {

float Timer::TimeLeft() const {
    // Elapsed time can be negative after an early Clear(true): 2 of 5 seconds becomes -3, which
    // leaves 8, capped to 5.
    const float left = TargetTime - Time;
    const float capped = left > TargetTime ? TargetTime : left;
    // The lower bound wins for a negative target, so the time left is never negative.
    return capped > 0.0f ? capped : 0.0f;
}

float Timer::Progress() const {
    if (TargetTime <= 0.0f)
        return 1.0f;
    return Engine::Mathf::Clamp01(Time / TargetTime);
}

void Timer::Set(float target) {
    Time = 0.0f;
    TargetTime = target;
    IsEnabled = true;
}

bool Timer::OnTime(bool skipCount) {
    if (!IsEnabled)
        return false;
    // The due test follows in the same call, so the timer fires in the very frame that reaches the
    // target.
    if (!skipCount && Time < TargetTime)
        Time += Engine::Time::DeltaTime();
    if (Time >= TargetTime) {
        IsEnabled = false;
        return true;
    }
    return false;
}

void Timer::Clear(bool repeat) {
    // With a target of 5 and 5.25 elapsed, the next period starts at 0.25.
    if (repeat)
        Time -= TargetTime;
    else
        Time = 0.0f;
    IsEnabled = true;
}

void Timer::Stop(bool clear) {
    IsEnabled = false;
    if (clear)
        Time = 0.0f;
}

void Timer::AddTargetTime(float value) {
    TargetTime += value;
}

std::string Timer::GetMinSecTime() const {
    if (Time >= TargetTime)
        return "00:00";
    const float left = TargetTime - Time;
    // Both parts drop their fraction: 125.7 seconds left gives 2 minutes and 5 seconds, "02:05".
    const int minutes = Engine::Mathf::SaturatingInt(left / 60.0f);
    const int seconds = Engine::Mathf::SaturatingInt(left - static_cast<float>(minutes) * 60.0f);
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

} // namespace Brasko::Helper

namespace Brasko::Helper {

void Timer::Reflect(Engine::Reflector& r) {
    r.Field("IsEnabled", IsEnabled);
    r.Field("Time", Time);
    r.Field("TargetTime", TargetTime);
}

} // namespace Brasko::Helper
