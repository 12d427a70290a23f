#pragma once

#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Math/Vector3.h"

namespace Engine {

class Sprite;
class Transform;
class SpriteAnimationTarget;

/// A timed animation for one object, a JSON asset: sprite keys (each shown from its time on), linear
/// keys of local position, scale, z rotation (degrees) and colour, and events that call a method by name
/// with an int argument on a component of the animated object.
/// `{"$type": "AnimationClip", "length": 1, "loop": true, "sprites": [{"time": 0, "sprite": {"asset": ..}}],
///   "position": [{"time": 0, "value": [0, 0, 0]}], "events": [{"time": 0.5, "function": "EventCall",
///   "intParameter": 1}]}`
class AnimationClip : public Asset {
public:
    struct SpriteKey {
        float time = 0.0f;
        const Sprite* sprite = nullptr;
        void Reflect(Reflector& r);
    };
    struct VectorKey {
        float time = 0.0f;
        Vector3 value;
        void Reflect(Reflector& r);
    };
    struct FloatKey {
        float time = 0.0f;
        float value = 0.0f;
        void Reflect(Reflector& r);
    };
    struct ColorKey {
        float time = 0.0f;
        Color value = Color::White();
        void Reflect(Reflector& r);
    };
    struct EventKey {
        float time = 0.0f;
        std::string function;
        int intParameter = 0;
        void Reflect(Reflector& r);
    };

    float Length() const { return length; }
    bool Loop() const { return loop; }
    /// Shows the clip at `time` seconds (already wrapped or clamped into the clip) on `transform` and
    /// `target` (either may be null).
    void Sample(float time, Transform* transform, SpriteAnimationTarget* target) const;

    void Reflect(Reflector& r) override;
    /// Checks the keys: times inside the clip and in order, events named.
    void OnLoaded() override;

    float length = 1.0f;
    bool loop = false;
    std::vector<SpriteKey> sprites;
    std::vector<VectorKey> position;
    std::vector<VectorKey> scale;
    std::vector<FloatKey> rotation;
    std::vector<ColorKey> color;
    std::vector<EventKey> events;
};

} // namespace Engine
