/*
 * Turns elapsed time into eased progress, without keeping any state. Evaluate reduces the time to
 * t in 0..1 and picks a curve by ease: the sine, power, exponential and circular ones go to local
 * helpers as a family number, while Elastic, Back, Bounce and Flash get the ease itself. Between
 * its ends, an Elastic or Back curve can leave 0..1, so callers must accept values outside that
 * range.
 */
#include "platform/tween/EaseFunctions.h"

#include <algorithm>
#include <cmath>

namespace Tween {
namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float HalfPi = Pi * 0.5f;
constexpr float TwoPi = Pi * 2.0f;

// Four parabolas of equal curvature meet at height 1. Curvature is Span squared, so the first
// reaches 1 at t = 1/2.75. Each later arc moves t to its own centre and adds its lowest height: at
// 2/2.75 the second gives 0.25 + 0.75 = 1.
float OutBounceCurve(float t) {
    constexpr float Curvature = 7.5625f;
    constexpr float Span = 2.75f;
    if (t < 1.0f / Span)
        return Curvature * t * t;
    if (t < 2.0f / Span) {
        t -= 1.5f / Span;
        return Curvature * t * t + 0.75f;
    }
    if (t < 2.5f / Span) {
        t -= 2.25f / Span;
        return Curvature * t * t + 0.9375f;
    }
    t -= 2.625f / Span;
    return Curvature * t * t + 0.984375f;
}

// Expects p of 1 or more; a smaller p returns x unchanged.
float IntPow(float x, int p) {
    float r = x;
    for (int i = 1; i < p; ++i)
        r *= x;
    return r;
}

/// In, out and in-out forms of a power curve t^p.
float Power(int family, float t, int p) {
    switch (family) {
    case 0:
        return IntPow(t, p);
    case 1:
        return 1.0f - IntPow(1.0f - t, p);
    default:
        // Each half is the curve at double speed and half height: with p = 2, t = 0.25 gives 0.125
        // and t = 0.75 gives 0.875.
        return t < 0.5f ? 0.5f * IntPow(2.0f * t, p) : 1.0f - 0.5f * IntPow(2.0f - 2.0f * t, p);
    }
}

float Expo(int family, float t) {
    // The powers only come near the ends (2^-10 is about 0.001 at t = 0), so both ends are set
    // exactly.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    switch (family) {
    case 0:
        return std::pow(2.0f, 10.0f * (t - 1.0f));
    case 1:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    default:
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                        : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    }
}

float Circ(int family, float t) {
    switch (family) {
    case 0:
        // The max keeps a negative number out of sqrt, which would return NaN.
        return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case 1:
        return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    default:
        return t < 0.5f
                   ? 0.5f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t)))
                   : 0.5f * (std::sqrt(std::max(0.0f, 1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f))) + 1.0f);
    }
}

float Sine(int family, float t) {
    switch (family) {
    case 0:
        return 1.0f - std::cos(t * HalfPi);
    case 1:
        return std::sin(t * HalfPi);
    default:
        return -0.5f * (std::cos(Pi * t) - 1.0f);
    }
}

/// 0 for In, 1 for Out, 2 for InOut, from the position inside a family of three.
int FamilyOf(Ease ease, Ease first) {
    // Needs Ease to declare each family side by side as In, Out, InOut; the helpers treat any
    // number but 0 and 1 as InOut.
    return static_cast<int>(ease) - static_cast<int>(first);
}

} // namespace

float EaseFunctions::Evaluate(Ease ease, float time, float duration, float overshootOrAmplitude,
                              float period) {
    // Time outside the duration is held at the ends: 3 of 2 seconds gives 1.
    float t = duration > 0.0f ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
    switch (ease) {
    case Ease::Unset:
        // Recurses only once, since DefaultEase is not Unset.
        return Evaluate(DefaultEase, time, duration, overshootOrAmplitude, period);
    case Ease::Linear:
        return t;
    case Ease::InSine:
    case Ease::OutSine:
    case Ease::InOutSine:
        return Sine(FamilyOf(ease, Ease::InSine), t);
    case Ease::InQuad:
    case Ease::OutQuad:
    case Ease::InOutQuad:
        return Power(FamilyOf(ease, Ease::InQuad), t, 2);
    case Ease::InCubic:
    case Ease::OutCubic:
    case Ease::InOutCubic:
        return Power(FamilyOf(ease, Ease::InCubic), t, 3);
    case Ease::InQuart:
    case Ease::OutQuart:
    case Ease::InOutQuart:
        return Power(FamilyOf(ease, Ease::InQuart), t, 4);
    case Ease::InQuint:
    case Ease::OutQuint:
    case Ease::InOutQuint:
        return Power(FamilyOf(ease, Ease::InQuint), t, 5);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
        return Expo(FamilyOf(ease, Ease::InExpo), t);
    case Ease::InCirc:
    case Ease::OutCirc:
    case Ease::InOutCirc:
        return Circ(FamilyOf(ease, Ease::InCirc), t);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
        return Elastic(ease, t, overshootOrAmplitude, period);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
        return Back(ease, t, overshootOrAmplitude);
    case Ease::InBounce:
    case Ease::OutBounce:
    case Ease::InOutBounce:
        return Bounce(ease, t);
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return Flash(ease, t, overshootOrAmplitude);
    }
    // Reached only by a value that matches no case, which then eases linearly.
    return t;
}

float EaseFunctions::Elastic(Ease ease, float t, float amplitude, float period) {
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    float p = period > 0.0f ? period : (ease == Ease::InOutElastic ? 0.45f : 0.3f);
    float a = amplitude;
    float s = 0.0f;
    // An amplitude below 1 could not reach the end value; the curve then swings with amplitude 1.
    if (a < 1.0f) {
        a = 1.0f;
        s = p / 4.0f;
    } else {
        // The phase shift makes a * sin(-s * 2π / p) equal -1, so the Out curve starts at exactly
        // 0 for any amplitude. Amplitude 1.70158 with period 0.3 gives s of about 0.03; amplitude
        // 1 gives p / 4, as in the branch above.
        s = p / TwoPi * std::asin(1.0f / a);
    }
    // A sine that fades with u: -1 at u = 0, then swinging around 0.
    auto wave = [&](float u) { return a * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * TwoPi / p); };
    switch (ease) {
    case Ease::InElastic:
        return -(a * std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * TwoPi / p));
    case Ease::OutElastic:
        return wave(t) + 1.0f;
    default: {
        // u runs over 0..2, and both halves give 0.5 at u = 1, so the curve has no jump there.
        float u = t * 2.0f;
        if (u < 1.0f)
            return -0.5f * a * std::pow(2.0f, 10.0f * (u - 1.0f)) * std::sin((u - 1.0f - s) * TwoPi / p);
        return 0.5f * wave(u - 1.0f) + 1.0f;
    }
    }
}

float EaseFunctions::Back(Ease ease, float t, float s) {
    switch (ease) {
    case Ease::InBack:
        // Negative while t is below s / (s + 1), which is the pull back before the move: up to t
        // of about 0.63 for s = 1.70158, at most about 0.1 deep. With s = 0 this is plain t cubed.
        return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
        float u = t - 1.0f;
        return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    default: {
        // Each half is scaled by 0.5, which would shrink the overshoot too; the larger k brings it
        // back to about 0.1 for s = 1.70158.
        float k = s * 1.525f;
        float u = t * 2.0f;
        if (u < 1.0f)
            return 0.5f * (u * u * ((k + 1.0f) * u - k));
        u -= 2.0f;
        return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
    }
    }
}

float EaseFunctions::Bounce(Ease ease, float t) {
    switch (ease) {
    case Ease::InBounce:
        // The Out curve turned around in both time and value.
        return 1.0f - OutBounceCurve(1.0f - t);
    case Ease::OutBounce:
        return OutBounceCurve(t);
    default:
        return t < 0.5f ? 0.5f * (1.0f - OutBounceCurve(1.0f - 2.0f * t))
                        : 0.5f * OutBounceCurve(2.0f * t - 1.0f) + 0.5f;
    }
}

float EaseFunctions::Flash(Ease ease, float t, float count) {
    // The value blinks between the progress and the start: `count` shows (at least one) separated by
    // gaps, in equal slices; the last slice always shows, so the curve still ends at 1.
    int shows = std::max(1, static_cast<int>(std::lround(count)));
    // A count of 3 makes 5 slices, the even ones shown: t = 0.3 falls in slice 1 and gives 0.
    int slices = shows * 2 - 1;
    // At t = 1 the product equals `slices`, an odd number that would count as a gap; the min keeps
    // it in the last shown slice.
    int slice = std::min(static_cast<int>(t * static_cast<float>(slices)), slices - 1);
    float progress = 0.0f;
    switch (ease) {
    case Ease::InFlash:
        progress = t * t;
        break;
    case Ease::OutFlash:
        progress = 1.0f - (1.0f - t) * (1.0f - t);
        break;
    case Ease::InOutFlash:
        progress = Power(2, t, 2);
        break;
    default:
        progress = t;
        break;
    }
    return slice % 2 == 0 ? progress : 0.0f;
}

} // namespace Tween
