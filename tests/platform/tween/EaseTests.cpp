/*
 * Checks the easing curves as plain functions, without a world or running tweens. Evaluate takes a
 * curve, a time, a duration and one extra number whose meaning depends on the curve, and the
 * results are compared with values worked out by hand. Other tests fix the number behind each
 * listed curve and the behaviour at the edges: past the end, with no duration, and with a small
 * amplitude.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/EaseFunctions.h"

namespace {

using Tween::Ease;
using Tween::EaseFunctions;

TEST(Ease, NumberingMatchesTheStoredValues) {
    // Stored data refers to curves by number, so inserting or reordering an enum value would
    // silently pick other curves. The list is a sample; InOutQuad, for one, is not in it.
    const std::vector<std::pair<Ease, int>> cases = {
        {Ease::Unset, 0},        {Ease::Linear, 1},      {Ease::InSine, 2},        {Ease::OutSine, 3},
        {Ease::InOutSine, 4},    {Ease::InQuad, 5},      {Ease::OutQuad, 6},       {Ease::InOutCubic, 10},
        {Ease::InQuart, 11},     {Ease::OutQuint, 15},   {Ease::InExpo, 17},       {Ease::InOutCirc, 22},
        {Ease::InElastic, 23},   {Ease::OutElastic, 24}, {Ease::InOutElastic, 25}, {Ease::InBack, 26},
        {Ease::OutBack, 27},     {Ease::InOutBack, 28},  {Ease::InBounce, 29},     {Ease::OutBounce, 30},
        {Ease::InOutBounce, 31}, {Ease::Flash, 32},      {Ease::InFlash, 33},      {Ease::OutFlash, 34},
        {Ease::InOutFlash, 35},
    };
    for (auto [ease, number] : cases)
        EXPECT_EQ(static_cast<int>(ease), number);
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The bounds are the numbers of Unset and InOutFlash, the first and last in the list above. A
    // curve added after them needs a higher bound to be covered.
    for (int n = 0; n <= 35; ++n) {
        SCOPED_TRACE(n);
        const Ease e = static_cast<Ease>(n);
        EXPECT_NEAR(EaseFunctions::Evaluate(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(EaseFunctions::Evaluate(e, 1.0f), 1.0f, 1e-6f);
        // Time beyond the duration stays at the end.
        EXPECT_NEAR(EaseFunctions::Evaluate(e, 3.0f, 2.0f), 1.0f, 1e-6f);
    }
}

struct Midpoint {
    Ease ease;
    float t;
    // Back reads it as overshoot, elastic as amplitude and flash as the number of flashes. The
    // rows for other curves just pass the default.
    float overshootOrAmplitude;
    float expected;
};

TEST(Ease, CurvesPassThroughKnownPoints) {
    const float s = EaseFunctions::DefaultOvershoot;
    // Many rows follow from each other. An In curve is its Out curve mirrored, so InBounce gives 1
    // - 0.765625 = 0.234375. An InOut curve squeezes both into halves: InOutQuad at 0.25 is half
    // of InQuad at 0.5, and InOutCubic at 0.75 is 0.5 + 0.875 / 2 = 0.9375.
    const std::vector<Midpoint> cases = {
        {Ease::Linear, 0.5f, s, 0.5f},
        {Ease::Unset, 0.5f, s, 0.75f}, // the default is OutQuad
        {Ease::InSine, 0.5f, s, 1.0f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, s, std::sqrt(0.5f)},
        {Ease::InOutSine, 0.25f, s, 0.5f - 0.5f * std::sqrt(0.5f)},
        {Ease::InQuad, 0.5f, s, 0.25f},
        {Ease::OutQuad, 0.5f, s, 0.75f},
        {Ease::InOutQuad, 0.25f, s, 0.125f},
        {Ease::InCubic, 0.5f, s, 0.125f},
        {Ease::OutCubic, 0.5f, s, 0.875f},
        {Ease::InOutCubic, 0.75f, s, 0.9375f},
        {Ease::InQuart, 0.5f, s, 0.0625f},
        {Ease::OutQuart, 0.5f, s, 0.9375f},
        {Ease::InQuint, 0.5f, s, 0.03125f},
        {Ease::OutQuint, 0.5f, s, 0.96875f},
        {Ease::InExpo, 0.5f, s, 0.03125f},
        {Ease::OutExpo, 0.5f, s, 0.96875f},
        {Ease::InOutExpo, 0.5f, s, 0.5f},
        {Ease::InCirc, 0.5f, s, 1.0f - std::sqrt(0.75f)},
        {Ease::OutCirc, 0.5f, s, std::sqrt(0.75f)},
        {Ease::InOutCirc, 0.5f, s, 0.5f},
        // Back with the default overshoot 1.70158: 0.25 * (1.70158 - 2.70158 / 2) past the ends.
        {Ease::InBack, 0.5f, s, -0.0876975f},
        {Ease::OutBack, 0.5f, s, 1.0876975f},
        {Ease::InOutBack, 0.5f, s, 0.5f},
        // Without overshoot Back is a plain cubic.
        {Ease::OutBack, 0.5f, 0.0f, 0.875f},
        // Elastic, period 0.3: amplitude 1 swings by 2^-5 / 2; amplitude 2 shifts the phase by p/12.
        {Ease::OutElastic, 0.5f, 1.0f, 1.015625f},
        {Ease::InElastic, 0.5f, 1.0f, -0.015625f},
        {Ease::OutElastic, 0.5f, 2.0f, 0.96875f},
        {Ease::InOutElastic, 0.5f, 1.0f, 0.5f},
        {Ease::OutBounce, 0.5f, s, 0.765625f},
        {Ease::InBounce, 0.5f, s, 0.234375f},
        {Ease::InOutBounce, 0.5f, s, 0.5f},
        // Flash with two flashes: shown, gap, shown.
        {Ease::Flash, 0.2f, 2.0f, 0.2f},
        {Ease::Flash, 0.5f, 2.0f, 0.0f},
        {Ease::Flash, 0.9f, 2.0f, 0.9f},
        {Ease::InFlash, 0.9f, 2.0f, 0.81f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        // The duration is 1, so the time in the table is also the progress.
        EXPECT_NEAR(EaseFunctions::Evaluate(c.ease, c.t, 1.0f, c.overshootOrAmplitude), c.expected, 1e-5f);
    }
}

// In the usual elastic formula the phase comes from the arcsine of 1 / amplitude, which has no
// value for 0.4, since 1 / 0.4 is 2.5. Raising the amplitude to 1 avoids that.
TEST(Ease, AnAmplitudeBelowOneSwingsAsAmplitudeOne) {
    EXPECT_NEAR(EaseFunctions::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 0.4f),
                EaseFunctions::Evaluate(Ease::OutElastic, 0.5f, 1.0f, 1.0f), 1e-6f);
}

TEST(Ease, ProgressIsMeasuredAgainstTheDuration) {
    EXPECT_NEAR(EaseFunctions::Evaluate(Ease::InQuad, 1.0f, 2.0f), 0.25f, 1e-6f);
    // Dividing by the duration would give no usable progress here, so the end value is expected.
    EXPECT_NEAR(EaseFunctions::Evaluate(Ease::InQuad, 1.0f, 0.0f), 1.0f, 1e-6f); // no duration: at the end
}

} // namespace
