#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Math/Vector3.h"
#include "platform/tween/TweenCore.h"

namespace Tween {

/// A tween that moves a value away from its rest value through offsets at evenly spaced times and back
/// to rest at the end: the shakes and punches. The rest value is read when the tween starts.
class OffsetTweenCore : public TweenCore {
public:
    using Getter = std::function<Engine::Vector3()>;
    using Setter = std::function<void(Engine::Vector3)>;
    /// Makes the offsets, the first and the last being zero, when the tween starts.
    using Keyframes = std::function<std::vector<Engine::Vector3>()>;

    OffsetTweenCore(Getter getter, Setter setter, Keyframes keyframes, float duration_, bool snapping);

    Engine::Vector3 Rest() const { return rest_; }
    const std::vector<Engine::Vector3>& Offsets() const { return offsets_; }

protected:
    void Startup() override;
    void ApplyLoop(int loopIndex, float localTime, bool callbacks) override;

private:
    Engine::Vector3 OffsetAt(float progress) const;

    Getter getter_;
    Setter setter_;
    Keyframes keyframes_;
    bool snapping_;
    Engine::Vector3 rest_;
    std::vector<Engine::Vector3> offsets_;
};

} // namespace Tween
