/*
 * Checks the rounding and rotation helpers at inputs where the result is easy to get wrong.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Math/Quaternion.h"

using namespace Engine;

TEST(Mathf, RoundsHalvesToEven) {
    struct Case {
        float in;
        int out;
    };
    for (auto c :
         {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{2.4f, 2}})
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(Mathf, IntConversionOfNaNAndHugeValuesIsDefined) {
    // A plain C++ cast of these values to int is undefined; here NaN gives 0 and huge values stop
    // at the int limits.
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(-1e20f), std::numeric_limits<int>::min());
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{0, 0, 90}, Vector3{30, 45, 60}, Vector3{0, 180, 0}, Vector3{10, 350, 270}}) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        // Compares rotations, not angles, because different Euler triples can describe the same
        // rotation.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(e)), 1e-2f);
    }
    Vector3 r = Quaternion::Euler(0, 0, 90) * Vector3::Right();
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
}
