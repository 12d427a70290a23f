#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/engine/Codecs/ContainerCodecs.h"
#include "platform/engine/Reflector.h"
#include "platform/render/Keyframe.h"

namespace Engine {

/// A value over time, drawn through keys: between two keys the curve is the cubic Hermite segment that
/// the keys' values and slopes fix; before the first key it holds the first value, after the last the
/// last value. An empty curve is 0 everywhere. Keys are kept in time order.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), leaving and arriving flat.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    /// `value` from t0 to t1 (and, clamped, everywhere).
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    std::span<const Keyframe> Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }
    /// Puts a key in time order; returns its index.
    int AddKey(Keyframe key);
    void SetKeys(std::vector<Keyframe> keys);

    /// The curve as a tween ease: progress 0..1 of the tween reads the curve at that time, so a curve
    /// authored over 0..1 from 0 to 1 shapes a tween without changing its ends.
    std::function<float(float)> AsEase() const;

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

private:
    void SortKeys();

    std::vector<Keyframe> keys_;
};

/// Content writes a curve as the list of its keys:
/// `[{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...]` (missing members are 0).
template <> struct Codec<AnimationCurve> {
    static void Read(const Json& j, AnimationCurve& v, SerialContext& ctx) {
        std::vector<Keyframe> keys;
        Codec<std::vector<Keyframe>>::Read(j, keys, ctx);
        v.SetKeys(std::move(keys));
    }
    static Json Write(const AnimationCurve& v, SerialContext& ctx) {
        std::vector<Keyframe> keys(v.Keys().begin(), v.Keys().end());
        return Codec<std::vector<Keyframe>>::Write(keys, ctx);
    }
};

} // namespace Engine
