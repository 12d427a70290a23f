#pragma once

namespace Engine::Timeline {

/// What a control clip drives: a component that implements it is started when the clip begins, told the
/// clip's local time on every evaluation while the clip is active, and stopped when the clip ends (or the
/// director stops).
class ITimeControl {
public:
    virtual ~ITimeControl() = default;
    /// Seconds since the clip's start.
    virtual void SetTime(double time) = 0;
    virtual void OnControlTimeStart() = 0;
    virtual void OnControlTimeStop() = 0;
};

} // namespace Engine::Timeline
