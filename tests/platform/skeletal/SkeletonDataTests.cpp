/*
 * Checks the loading of skeleton JSON, both the names it resolves to indices and the errors it
 * reports. The good example is loaded once as it stands; after that, each bad case parses the same
 * text, damages one spot and loads the result, expecting a ContentError that names the place. The
 * cases reach into the example by position, so reordering its bones, slots, skins or animations
 * changes what they spoil.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SkeletalTestData.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Json.h"
#include "platform/skeletal/SkeletonData.h"

namespace Skeletal {
namespace {

using Testing::ExampleSkeletonJson;

TEST(SkeletonData, ExampleLoadsWithNamesResolved) {
    const SkeletonData* data = Testing::LoadExample();
    ASSERT_NE(data, nullptr);
    // Bone 2 is the head and its parent, the body, is bone 1.
    EXPECT_EQ(data->bones[2].parentIndex, 1);
    EXPECT_EQ(data->slots[2].boneIndex, 2);
    ASSERT_NE(data->FindAnimation("wave"), nullptr);
    // The length comes from the latest key: wave's tail moves until 1.0, after its last event at
    // 0.75, and pose has keys up to 2.0.
    EXPECT_FLOAT_EQ(data->FindAnimation("wave")->Duration(), 1.0f);
    EXPECT_FLOAT_EQ(data->FindAnimation("pose")->Duration(), 2.0f);
    EXPECT_EQ(data->FindAnimation("wave")->events[1].eventIndex, 1);
    // Names become slot indices, back to front: head, body, tail are slots 2, 1 and 0.
    EXPECT_EQ(data->FindAnimation("pose")->drawOrder[0].slotOrder, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(data->FindAnimation("missing"), nullptr);
}

// One way to break the example and the place the error must name. object is compared as a whole,
// but field need only occur in the reported one, so a case may give just the last part, such as
// "bezier".
struct BadCase {
    const char* what;
    std::function<void(Engine::Json&)> spoil;
    const char* object;
    const char* field;
};

class SkeletonDataErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(SkeletonDataErrors, OneLineNamingObjectAndField) {
    // Parsed afresh for each case, so one case's damage cannot reach another.
    Engine::Json j = Engine::Json::parse(ExampleSkeletonJson);
    GetParam().spoil(j);
    try {
        // Goes back to text, so the spoiled skeleton takes the same path through the loader as the
        // good one.
        Testing::LoadSkeleton(j.dump());
        // Reached only when the load did not throw. An exception of another type is not caught
        // below and fails the test as well.
        FAIL() << "loaded a skeleton with " << GetParam().what;
    } catch (const Engine::ContentError& e) {
        // LoadSkeleton numbers its paths, so only the fixed part is looked for.
        EXPECT_NE(e.File().find("SkeletalTest/skeleton"), std::string::npos) << e.what();
        EXPECT_EQ(e.ObjectPath(), GetParam().object) << e.what();
        EXPECT_NE(e.Field().find(GetParam().field), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
}

// Among the animations, 0 is idle, 1 turn, 2 wave and 3 pose. The cases pin down the loader's
// rules: a parent comes before its child, so the body cannot hang on the head; key times must
// rise, and setting idle's second key to 0, the same as its first, is already an error; a Bezier x
// must lie within the key span, so 1.5 is refused, and a stepped key may not have a curve.
INSTANTIATE_TEST_SUITE_P(
    Loading, SkeletonDataErrors,
    ::testing::Values(
        BadCase{"an unknown bone field", [](auto& j) { j["bones"][1]["lenght"] = 2; }, "", "lenght"},
        BadCase{"a wrong value kind", [](auto& j) { j["bones"][1]["x"] = "left"; }, "", "bones[1].x"},
        BadCase{"no bones", [](auto& j) { j["bones"] = Engine::Json::array(); }, "", "bones"},
        BadCase{"a parent on the root", [](auto& j) { j["bones"][0]["parent"] = "body"; }, "bones[0]",
                "parent"},
        BadCase{"an unknown parent", [](auto& j) { j["bones"][2]["parent"] = "neck"; }, "bones[2]", "parent"},
        BadCase{"a child before its parent", [](auto& j) { j["bones"][1]["parent"] = "head"; }, "bones[1]",
                "parent"},
        BadCase{"two bones of one name", [](auto& j) { j["bones"][3]["name"] = "head"; }, "bones[3]", "name"},
        BadCase{"a slot on no bone", [](auto& j) { j["slots"][0]["bone"] = "wing"; }, "slots[0]", "bone"},
        BadCase{"a setup attachment no skin has", [](auto& j) { j["slots"][1]["attachment"] = "cape"; },
                "slots[1]", "attachment"},
        BadCase{"an attachment without sprite",
                [](auto& j) { j["skins"][0]["attachments"][0].erase("sprite"); }, "skins[0]",
                "attachments[0].sprite"},
        BadCase{"an attachment on no slot", [](auto& j) { j["skins"][1]["attachments"][0]["slot"] = "hat"; },
                "skins[1]", "attachments[0].slot"},
        BadCase{"a missing sprite asset",
                [](auto& j) {
                    // The double braces make an object with one pair, the same form as the
                    // example's own sprites.
                    j["skins"][0]["attachments"][0]["sprite"] = {{"asset", "SkeletalTest/none"}};
                },
                "", "skins[0].attachments[0].sprite"},
        BadCase{"a timeline on no bone", [](auto& j) { j["animations"][0]["bones"][0]["bone"] = "wing"; },
                "animations[0]", "bones[0].bone"},
        BadCase{"keys falling in time",
                [](auto& j) { j["animations"][0]["bones"][0]["rotate"][1]["time"] = 0; }, "animations[0]",
                "bones[0].rotate[1].time"},
        BadCase{"a negative key time",
                [](auto& j) { j["animations"][0]["bones"][0]["rotate"][0]["time"] = -1; }, "animations[0]",
                "bones[0].rotate[0].time"},
        BadCase{"a stepped Bezier",
                [](auto& j) { j["animations"][3]["bones"][0]["rotate"][1]["stepped"] = true; },
                "animations[3]", "bones[0].rotate[1].bezier"},
        BadCase{"a Bezier x outside the key span",
                [](auto& j) { j["animations"][3]["bones"][0]["rotate"][1]["bezier"][0] = 1.5; },
                "animations[3]", "bones[0].rotate[1].bezier"},
        BadCase{"a Bezier of three numbers",
                [](auto& j) {
                    // One number short of the four that two control points need.
                    j["animations"][3]["bones"][0]["rotate"][1]["bezier"] = {0, 0, 1};
                },
                "", "bezier"},
        BadCase{"an attachment key no skin has",
                [](auto& j) { j["animations"][2]["slots"][0]["attachment"][0]["name"] = "cape"; },
                "animations[2]", "slots[0].attachment[0].name"},
        BadCase{"a draw order missing a slot",
                [](auto& j) {
                    // Leaves out the tail: an order has to list all three slots, not just those
                    // that move.
                    j["animations"][3]["drawOrder"][0]["order"] = {"head", "body"};
                },
                "animations[3]", "drawOrder[0].order"},
        BadCase{"a draw order naming a slot twice",
                [](auto& j) {
                    // The right length but with the head twice and no body, so counting the names
                    // would not be enough to catch it.
                    j["animations"][3]["drawOrder"][0]["order"] = {"head", "head", "tail"};
                },
                "animations[3]", "drawOrder[0].order"},
        BadCase{"an undeclared event", [](auto& j) { j["animations"][2]["events"][0]["name"] = "jump"; },
                "animations[2]", "events[0].name"},
        BadCase{"two animations of one name", [](auto& j) { j["animations"][1]["name"] = "idle"; },
                "animations[1]", "name"},
        BadCase{"a negative default mix", [](auto& j) { j["defaultMix"] = -0.5; }, "", "defaultMix"}),
    [](const auto& info) {
        std::string name = info.param.what;
        // Test names allow no spaces, so "no bones" is shown as "no_bones".
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
} // namespace Skeletal
