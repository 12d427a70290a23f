#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/tween/PathType.h"
#include "platform/tween/TweenCore.h"

namespace Tween {

/// A tween along waypoints, from where the value is when it starts. Progress is spread by length, so the
/// speed along the path is even (before the ease). The last waypoint can be moved while it runs.
class PathTweenCore : public TweenCore {
public:
    using Getter = std::function<Engine::Vector3()>;
    using Setter = std::function<void(Engine::Vector3)>;

    PathTweenCore(Getter getter, Setter setter, std::vector<Engine::Vector3> waypoints, float duration_,
                  PathType type);

    template <class T>
    static constexpr bool Accepts = std::is_same_v<T, Engine::Vector3> || std::is_same_v<T, Engine::Vector2>;
    template <class T> static Engine::Vector3 ToPoint(const T& v) {
        if constexpr (Accepts<T>)
            return Engine::Vector3(v);
        else
            return {};
    }

    /// Moves the last waypoint (adds one to an empty path); see ValueTweenCore::ChangeEndValue.
    void ChangeEndValue(Engine::Vector3 end, float newDuration, bool snapStartValue);
    /// The point at eased progress 0..1.
    Engine::Vector3 PointAt(float progress) const;
    const std::vector<Engine::Vector3>& Points() const { return points_; }

protected:
    void Startup() override;
    void ApplyLoop(int loopIndex, float localTime, bool callbacks) override;

private:
    void Rebuild(Engine::Vector3 start);
    Engine::Vector3 CurvePoint(std::size_t segment, float u) const;

    Getter getter_;
    Setter setter_;
    std::vector<Engine::Vector3> waypoints_;
    PathType type_;
    std::vector<Engine::Vector3> points_;
    /// Cumulative length at the end of each segment.
    std::vector<float> lengths_;
};

} // namespace Tween
