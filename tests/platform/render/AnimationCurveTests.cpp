/*
 * Pins down how a keyframed curve is evaluated, edited, stored as JSON and used as a tween's ease.
 * The parameterised suite feeds a table of curves and times through Evaluate and compares each
 * result with a known number. The remaining tests build their own curve: one inserts keys, one
 * sends a curve through ReadValue and WriteValue and back, one checks the text of the errors for
 * malformed keys, and one steps a headless world to watch the curve shape a moving value.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/ContentError.h"
#include "platform/render/AnimationCurve.h"
#include "platform/tween/ValueTweens.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

// One row of the table. The name is printed when the check fails, since the suite's own test names
// show only an index.
struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

// The Hermite values are worked out by hand from h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s,
// h01 = -2s^3 + 3s^2, h11 = s^3 - s^2, with the tangents scaled by the segment's length.
const AnimationCurve Sloped{{0.0f, 1.0f, 0.0f, 2.0f}, {2.0f, 3.0f, -1.0f, 0.0f}, {3.0f, 0.0f, 5.0f, 5.0f}};

class AnimationCurveEvaluate : public ::testing::TestWithParam<CurveCase> {};

// The tolerance is absolute, which suits expected values no larger than about 12.
TEST_P(AnimationCurveEvaluate, GivesTheSegmentValue) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationCurveEvaluate,
    ::testing::Values(
        CurveCase{"at the first key", Sloped, 0.0f, 1.0f}, CurveCase{"at a middle key", Sloped, 2.0f, 3.0f},
        CurveCase{"at the last key", Sloped, 3.0f, 0.0f},
        CurveCase{"a quarter into a sloped segment", Sloped, 0.5f, 1.96875f},
        CurveCase{"half way through a sloped segment", Sloped, 1.0f, 2.75f},
        // s = 0.5 over one second: 0.5 * 3 + 0.125 * 0 + 0.5 * 0 + (-0.125) * 5.
        CurveCase{"half way through the last segment", Sloped, 2.5f, 0.875f},
        CurveCase{"before the first key holds its value", Sloped, -4.0f, 1.0f},
        CurveCase{"after the last key holds its value", Sloped, 9.0f, 0.0f},
        CurveCase{"flat ends, a quarter in", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        CurveCase{"flat ends, half way", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        CurveCase{"flat ends over a longer span", AnimationCurve::EaseInOut(1, 10, 3, 20), 1.5f, 11.5625f},
        CurveCase{"a line stays a line", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        CurveCase{"a falling line", AnimationCurve::Linear(1, 3, 2, 1), 1.75f, 1.5f},
        CurveCase{"a constant", AnimationCurve::Constant(0, 1, 7.0f), 0.3f, 7.0f},
        CurveCase{"one key is its value before", AnimationCurve{{2.0f, 4.0f, 1.0f, 1.0f}}, 0.0f, 4.0f},
        CurveCase{"one key is its value after", AnimationCurve{{2.0f, 4.0f, 1.0f, 1.0f}}, 5.0f, 4.0f},
        CurveCase{"not a number reads the first key", Sloped, std::numeric_limits<float>::quiet_NaN(), 1.0f},
        CurveCase{"an empty curve is zero", AnimationCurve{}, 0.5f, 0.0f},
        CurveCase{"keys given out of order are sorted", AnimationCurve{{1.0f, 1.0f}, {0.0f, 0.0f}}, 0.5f,
                  0.5f},
        CurveCase{"a stepped key holds until the next",
                  AnimationCurve{{0.0f, 2.0f, 0.0f, std::numeric_limits<float>::infinity()}, {1.0f, 5.0f}},
                  0.99f, 2.0f}));

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    // AddKey returns the index at which the key landed: time 1 falls between 0 and 2, so 1, and
    // time -1 goes before them all, so 0.
    EXPECT_EQ(curve.AddKey({1.0f, 5.0f}), 1);
    EXPECT_EQ(curve.AddKey({-1.0f, 5.0f}), 0);
    ASSERT_EQ(curve.Length(), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[3].time, 2.0f);
}

TEST(AnimationCurve, ReadsAndWritesContentAsAListOfKeys) {
    // The keys are authored latest first and leave tangents out, so the read has to sort them and
    // fill each absent tangent with 0.
    const Json authored =
        Json::parse(R"([{"time": 1, "value": 1}, {"time": 0, "value": 0, "outTangent": 2}])");
    SerialContext ctx;
    ctx.file = "Scenes/Demo.json";
    AnimationCurve curve;
    ReadValue(authored, curve, ctx);
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve.Keys()[0], (Keyframe{0.0f, 0.0f, 0.0f, 2.0f}));

    AnimationCurve back;
    // Comparing whole curves after the round trip catches a key field that is written but not
    // read, or the reverse.
    ReadValue(WriteValue(curve, ctx), back, ctx);
    EXPECT_EQ(back, curve);
}

TEST(AnimationCurve, RejectsMalformedKeysNamingTheField) {
    struct Bad {
        const char* json;
        const char* problem;
    };
    // Each input breaks one rule: the curve is an object and not an array, a time is text, or a
    // key has an unknown member.
    for (const Bad& bad : {Bad{R"({"time": 0})", "a list"}, Bad{R"([{"time": "soon"}])", "a number"},
                           Bad{R"([{"time": 0, "speed": 1}])", "speed"}}) {
        SerialContext ctx;
        ctx.file = "Scenes/Demo.json";
        // Stands in for the path a caller has already walked, so the error must keep this prefix
        // for "curve" to appear in its message.
        ctx.fieldPath = {"SimpleFloatingEffect.curve"};
        AnimationCurve curve;
        try {
            ReadValue(Json::parse(bad.json), curve, ctx);
            ADD_FAILURE() << bad.json << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("Scenes/Demo.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("curve"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(bad.problem), std::string::npos) << e.what();
        }
    }
}

TEST(AnimationCurve, ShapesATweenAsItsEase) {
    Testing::HeadlessWorld world; // steps of 1/64 s
    float value = 0.0f;
    ::Tween::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        .SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1).AsEase());
    world.StepFrames(1); // the tween's first update, at elapsed 0
    // Sixteen steps bring the tween to a quarter of its one second, where the ease gives 0.15625
    // of the way to 10.
    world.StepSeconds(0.25);
    EXPECT_NEAR(value, 1.5625f, 1e-4f);
    world.StepSeconds(0.75);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

} // namespace
