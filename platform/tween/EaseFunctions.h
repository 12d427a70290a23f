#pragma once

#include "platform/tween/Ease.h"

namespace Tween {

/// The ease curves. Every curve gives 0 at the start and 1 at the end.
class EaseFunctions {
public:
    /// Used when no overshoot is given: Back overshoot, and Elastic amplitude.
    static constexpr float DefaultOvershoot = 1.70158f;
    static constexpr Ease DefaultEase = Ease::OutQuad;

    /// The eased progress at `time` of `duration` seconds. `overshootOrAmplitude` is the Back overshoot,
    /// the Elastic amplitude or the number of Flash shows; `period` is the Elastic period as a fraction of
    /// the duration (0: 0.3, or 0.45 for InOutElastic). No duration means the end.
    static float Evaluate(Ease ease, float time, float duration,
                          float overshootOrAmplitude = DefaultOvershoot, float period = 0.0f);
    /// The same on progress 0..1.
    static float Evaluate(Ease ease, float t) { return Evaluate(ease, t, 1.0f); }

private:
    static float Elastic(Ease ease, float t, float amplitude, float period);
    static float Back(Ease ease, float t, float overshoot);
    static float Bounce(Ease ease, float t);
    static float Flash(Ease ease, float t, float count);
};

} // namespace Tween
