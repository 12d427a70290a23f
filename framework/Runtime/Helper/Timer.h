#pragma once

#include <string>

namespace Engine {
class Reflector;
}

namespace Brasko::Helper {

/// A frame-driven countdown, usually a field of a component so that its values come from scene data.
/// `OnTime` reports true once per arming; the timer then stays off until `Set` or `Clear` arms it again.
class Timer {
public:
    bool IsEnabled = false;
    /// Elapsed seconds.
    float Time = 0.0f;
    /// Seconds at which the timer is due.
    float TargetTime = 0.0f;

    /// Seconds left, never below 0 nor above the target.
    float TimeLeft() const;
    /// Elapsed share of the target in 0..1; a target of 0 or less counts as already reached.
    float Progress() const;

    /// Starts a new period of `target` seconds from 0.
    void Set(float target);
    /// The per-frame test: advances by the scaled frame time (unless skipCount) and fires once when due.
    bool OnTime(bool skipCount = false);
    /// Re-arms; with repeat the overshoot of the last period carries over, so the average period holds.
    void Clear(bool repeat);
    /// Pauses; with clear the elapsed time also goes back to 0.
    void Stop(bool clear);
    void AddTargetTime(float value);
    /// The time left as "mm:ss" (more digits for the minutes past 99), "00:00" once due.
    std::string GetMinSecTime() const;

    /// The three values as scene data holds them.
    void Reflect(Engine::Reflector& r);
};

} // namespace Brasko::Helper
