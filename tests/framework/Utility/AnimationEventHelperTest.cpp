/*
 * Checks that AnimationEventHelper raises the event at the index a clip passes, both when called
 * directly and by method name.
 */
#include "framework/Runtime/Utility/AnimationEventHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Reflector.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>

using Brasko::Utility::AnimationEventHelper;

namespace {

TEST(AnimationEventHelperTest, ClipEventsInvokeTheListOfTheirIndexOnly) {
    Engine::Testing::HeadlessWorld world;
    auto* helper = Engine::GameObject::Create("Helper")->AddComponent<AnimationEventHelper>();
    helper->events.resize(2);
    std::vector<int> calls;
    auto a = helper->events[0].AddListener([&] { calls.push_back(0); });
    auto b = helper->events[1].AddListener([&] { calls.push_back(1); });
    // -1 and 2 lie just outside the two lists and are ignored. Calling 1 before 0 makes the
    // recorded order show which list each index reached.
    for (int id : {-1, 2, 1, 0})
        helper->EventCall(id);
    EXPECT_EQ(calls, (std::vector<int>{1, 0}));
    // Clips call it by name with the index as the argument.
    EXPECT_TRUE(Engine::InvokeMethod(*helper, "EventCall", Engine::Json::array({1})));
    EXPECT_EQ(calls.back(), 1);
}

} // namespace
