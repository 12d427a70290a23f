/*
 * Moves a value along offsets added to the rest value that Startup reads. ApplyLoop eases the
 * local time, OffsetAt interpolates between the two nearest offsets, and the sum goes to the
 * setter, snapped if asked.
 */
#include "platform/tween/OffsetTweenCore.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/ValueLerp.h"

namespace Tween {

OffsetTweenCore::OffsetTweenCore(Getter getter, Setter setter, Keyframes keyframes, float duration_,
                                 bool snapping)
    : getter_(std::move(getter)), setter_(std::move(setter)), keyframes_(std::move(keyframes)),
      snapping_(snapping) {
    duration = duration_;
    ease = Ease::Linear;
}

void OffsetTweenCore::Startup() {
    rest_ = getter_();
    offsets_ = keyframes_ ? keyframes_() : std::vector<Engine::Vector3>{};
    // OffsetAt needs at least two offsets, as size() - 2 would wrap around below that; two zeros
    // hold the value at rest.
    if (offsets_.size() < 2)
        offsets_ = {Engine::Vector3::Zero(), Engine::Vector3::Zero()};
}

Engine::Vector3 OffsetTweenCore::OffsetAt(float progress) const {
    const float p = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(offsets_.size() - 1);
    // With 5 offsets, progress 1 gives p = 4 but i = 3, so i + 1 stays valid.
    const std::size_t i = std::min(static_cast<std::size_t>(p), offsets_.size() - 2);
    return Engine::Vector3::LerpUnclamped(offsets_[i], offsets_[i + 1], p - static_cast<float>(i));
}

void OffsetTweenCore::ApplyLoop(int loopIndex, float localTime, bool) {
    const bool backward = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    const float t = backward ? duration - localTime : localTime;
    Engine::Vector3 v = rest_ + OffsetAt(Eased(t));
    setter_(snapping_ ? ValueLerp::Snap(v) : v);
}

} // namespace Tween
