/*
 * Applies a clip's key tracks to a transform and a sprite target, and checks the keys at load.
 * Sample keeps no state: it looks up each track from the time alone, so times may be shown in any
 * order. An empty track leaves its property untouched. The lookup does not sort, so it relies on
 * OnLoaded having refused keys out of order. Events are read and checked here, but Sample does not
 * call them.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>

#include "platform/engine/ContentError.h"
#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAnimationTarget.h"

namespace Engine {

ENGINE_REGISTER(AnimationClip);

namespace {

// The index of the last key at or before `time`, or -1 before the first.
template <class K> int KeyAt(const std::vector<K>& keys, float time) {
    // Scans on past a match, so of keys sharing a time the last wins: times 0, 0.5, 0.5 at time
    // 0.5 give 2.
    int found = -1;
    for (int i = 0; i < static_cast<int>(keys.size()); ++i)
        if (keys[i].time <= time)
            found = i;
    return found;
}

// Holds the first value before the first key and the last value after the last. Keys 10 at 0.2 and
// 20 at 0.6, sampled at 0.3, give a quarter of the way, 12.5. The track must not be empty, which
// Sample checks before each call.
template <class K, class V, class L> V Interpolate(const std::vector<K>& keys, float time, L lerp) {
    int i = KeyAt(keys, time);
    if (i < 0)
        return keys.front().value;
    if (i + 1 >= static_cast<int>(keys.size()))
        return keys[i].value;
    const K& a = keys[i];
    const K& b = keys[i + 1];
    float span = b.time - a.time;
    return lerp(a.value, b.value, span > 0.0f ? (time - a.time) / span : 1.0f);
}

template <class K>
void CheckTimes(const std::vector<K>& keys, float length, const std::string& file, const std::string& field) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::string at = field + "[" + std::to_string(i) + "].time";
        if (keys[i].time < 0.0f || keys[i].time > length)
            throw ContentError(file, "", at, "must lie between 0 and the clip's length");
        // Equal times pass, which allows a jump: at that moment KeyAt picks the later key.
        if (i > 0 && keys[i].time < keys[i - 1].time)
            throw ContentError(file, "", at, "must not come before the key above it");
    }
}

} // namespace

void AnimationClip::SpriteKey::Reflect(Reflector& r) {
    r.Field("time", time);
    r.Field("sprite", sprite);
}
void AnimationClip::VectorKey::Reflect(Reflector& r) {
    r.Field("time", time);
    r.Field("value", value);
}
void AnimationClip::FloatKey::Reflect(Reflector& r) {
    r.Field("time", time);
    r.Field("value", value);
}
void AnimationClip::ColorKey::Reflect(Reflector& r) {
    r.Field("time", time);
    r.Field("value", value);
}
void AnimationClip::EventKey::Reflect(Reflector& r) {
    r.Field("time", time);
    r.Field("function", function);
    r.Field("intParameter", intParameter);
}

void AnimationClip::Sample(float time, Transform* transform, SpriteAnimationTarget* target) const {
    auto lerp3 = [](Vector3 a, Vector3 b, float t) { return a + (b - a) * t; };
    if (transform) {
        if (!position.empty())
            transform->SetLocalPosition(Interpolate<VectorKey, Vector3>(position, time, lerp3));
        if (!scale.empty())
            transform->SetLocalScale(Interpolate<VectorKey, Vector3>(scale, time, lerp3));
        if (!rotation.empty()) {
            // Degrees are blended as plain numbers, not the short way round: halfway from 350 to
            // 10 is 180.
            float z = Interpolate<FloatKey, float>(rotation, time,
                                                   [](float a, float b, float t) { return a + (b - a) * t; });
            transform->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, z));
        }
    }
    if (!target)
        return;
    // Sprites switch without blending. Before the first key KeyAt gives -1, and the max then shows
    // the first sprite early; the empty test guards the index 0.
    if (int i = KeyAt(sprites, time); !sprites.empty())
        target->SetAnimatedSprite(sprites[static_cast<std::size_t>(std::max(i, 0))].sprite);
    if (!color.empty())
        target->SetAnimatedColor(Interpolate<ColorKey, Color>(color, time, [](Color a, Color b, float t) {
            return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                         a.a + (b.a - a.a) * t};
        }));
}

void AnimationClip::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("length", length);
    r.Field("loop", loop);
    r.Field("sprites", sprites);
    r.Field("position", position);
    r.Field("scale", scale);
    r.Field("rotation", rotation);
    r.Field("color", color);
    r.Field("events", events);
}

void AnimationClip::OnLoaded() {
    const std::string file = Path() + ".json";
    // Comes first because the key checks measure against length; the negated form also refuses
    // NaN.
    if (!(length > 0.0f))
        throw ContentError(file, "", "length", "must be above 0");
    CheckTimes(sprites, length, file, "sprites");
    CheckTimes(position, length, file, "position");
    CheckTimes(scale, length, file, "scale");
    CheckTimes(rotation, length, file, "rotation");
    CheckTimes(color, length, file, "color");
    CheckTimes(events, length, file, "events");
    // Only an empty name is refused here; whether a component has such a method is not checked at
    // load.
    for (std::size_t i = 0; i < events.size(); ++i)
        if (events[i].function.empty())
            throw ContentError(file, "", "events[" + std::to_string(i) + "].function", "names no method");
}

} // namespace Engine
