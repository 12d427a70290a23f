#pragma once

namespace Engine {

class Reflector;

/// One key of an animation curve: a value at a time, with the slopes (value per second) that the curve
/// has as it arrives at the key and as it leaves it. An infinite slope holds the value until the next key.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float time_, float value_, float inTangent_ = 0.0f, float outTangent_ = 0.0f)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}

    void Reflect(Reflector& r);

    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

} // namespace Engine
