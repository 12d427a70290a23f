/*
 * Moves a value along a path measured by length. Startup reads the current value and Rebuild puts
 * it before the waypoints, storing the running length at each segment's end. ApplyLoop then eases
 * the time and PointAt turns that progress into a distance, finds its segment and asks CurvePoint
 * for the position. Points and lengths must match, so a waypoint change after startup needs a
 * Rebuild.
 */
#include "platform/tween/PathTweenCore.h"

#include <algorithm>

namespace Tween {
namespace {

constexpr int SamplesPerSegment = 16;

Engine::Vector3 CatmullRom(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3,
                           float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Gives p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the tangents.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

} // namespace

PathTweenCore::PathTweenCore(Getter getter, Setter setter, std::vector<Engine::Vector3> waypoints,
                             float duration_, PathType type)
    : getter_(std::move(getter)), setter_(std::move(setter)), waypoints_(std::move(waypoints)), type_(type) {
    duration = duration_;
    ease = Ease::Linear;
}

void PathTweenCore::Startup() {
    Rebuild(getter_());
}

void PathTweenCore::Rebuild(Engine::Vector3 start) {
    points_.clear();
    points_.push_back(start);
    points_.insert(points_.end(), waypoints_.begin(), waypoints_.end());
    lengths_.clear();
    float total = 0.0f;
    for (std::size_t s = 0; s + 1 < points_.size(); ++s) {
        if (type_ == PathType::Linear) {
            total += Engine::Vector3::Distance(points_[s], points_[s + 1]);
        } else {
            // A curve's length is approximated by the sum of 16 straight chords.
            Engine::Vector3 prev = points_[s];
            for (int i = 1; i <= SamplesPerSegment; ++i) {
                Engine::Vector3 p = CurvePoint(s, static_cast<float>(i) / SamplesPerSegment);
                total += Engine::Vector3::Distance(prev, p);
                prev = p;
            }
        }
        lengths_.push_back(total);
    }
}

Engine::Vector3 PathTweenCore::CurvePoint(std::size_t s, float u) const {
    if (type_ == PathType::Linear)
        return Engine::Vector3::LerpUnclamped(points_[s], points_[s + 1], u);
    // The ends repeat themselves, so the curve starts and ends on them.
    const Engine::Vector3 p0 = points_[s == 0 ? 0 : s - 1];
    const Engine::Vector3 p3 = points_[std::min(s + 2, points_.size() - 1)];
    return CatmullRom(p0, points_[s], points_[s + 1], p3, u);
}

Engine::Vector3 PathTweenCore::PointAt(float progress) const {
    if (points_.empty())
        return {};
    if (lengths_.empty())
        return points_.front();
    const float total = lengths_.back();
    // All points coincide, so there is no length to divide by.
    if (total <= 0.0f)
        return points_.back();
    const float d = std::clamp(progress, 0.0f, 1.0f) * total;
    std::size_t s = 0;
    // With lengths 3 and 7, progress 0.5 gives d = 3.5: segment 1, u = (3.5 - 3) / 4 = 0.125.
    while (s + 1 < lengths_.size() && lengths_[s] < d)
        ++s;
    const float segStart = s == 0 ? 0.0f : lengths_[s - 1];
    const float segLength = lengths_[s] - segStart;
    const float u = segLength > 0.0f ? (d - segStart) / segLength : 1.0f;
    return CurvePoint(s, u);
}

void PathTweenCore::ApplyLoop(int loopIndex, float localTime, bool) {
    const bool backward = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    // Odd Yoyo loops read the time from the end, so the path is retraced.
    const float t = backward ? duration - localTime : localTime;
    setter_(PointAt(Eased(t)));
}

void PathTweenCore::ChangeEndValue(Engine::Vector3 end, float newDuration, bool snapStartValue) {
    if (waypoints_.empty())
        waypoints_.push_back(end);
    else
        waypoints_.back() = end;
    // A negative duration keeps the present one.
    if (newDuration >= 0.0f)
        duration = newDuration;
    // Snapping starts the path at the value's current position; otherwise a started tween keeps
    // its first point. A tween not yet started builds its points in Startup.
    if (snapStartValue && IsTargetAlive()) {
        Rebuild(getter_());
        MarkStartupDone();
    } else if (StartupDone()) {
        // Rebuild takes the start by value, so clearing points_ there cannot destroy it.
        Rebuild(points_.front());
    }
    Rewind();
}

} // namespace Tween
