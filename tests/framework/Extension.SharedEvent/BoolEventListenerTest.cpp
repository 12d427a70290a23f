/*
 * Checks a component that listens to a shared bool variable and runs one of two callback lists,
 * depending on the new value. The fixture wires a variable to an inactive object and counts the
 * calls on each list. The tests then activate, disable or destroy the object and change the
 * variable, to see which changes get through.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/Runtime/Extension.SharedEvent/BoolEventListener.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/shared/Variable.h"
#include "support/HeadlessWorld.h"

using Brasko::Extension::SharedEvent::BoolEventListener;

namespace {

struct ListenerFixture : ::testing::Test {
    // Assets outlive the objects that listen to them, as in a real run.
    Shared::BoolVariable flag;
    // Members are destroyed in reverse order, so the variable has to stay declared above the world
    // for the listeners in it to go first.
    Engine::Testing::HeadlessWorld world;
    Engine::GameObject* object = nullptr;
    BoolEventListener* listener = nullptr;
    int trues = 0;
    int falses = 0;
    // Kept as members so that the subscriptions last for the whole test.
    Engine::Subscription onTrue, onFalse;

    void SetUp() override {
        // Built inactive so the variable is set before the component first enables.
        object = Engine::GameObject::Create("Listener");
        object->SetActive(false);
        listener = object->AddComponent<BoolEventListener>();
        listener->variable = &flag;
        onTrue = listener->onTrue.AddListener([this] { ++trues; });
        onFalse = listener->onFalse.AddListener([this] { ++falses; });
    }
};

} // namespace

TEST_F(ListenerFixture, ChangesRunTheMatchingListButEnablingReportsNothing) {
    // Set before activation so that the component enables on a true value, where a report on
    // enabling would raise the count. It also makes the later false a real change.
    flag.SetInitialValue(true);
    object->SetActive(true);
    EXPECT_EQ(trues, 0);
    EXPECT_EQ(falses, 0);

    flag.SetValue(false);
    EXPECT_EQ(falses, 1);
    flag.SetValue(false); // not a change
    EXPECT_EQ(falses, 1);
    flag.SetValue(true);
    EXPECT_EQ(trues, 1);
}

TEST_F(ListenerFixture, ListensOnlyWhileEnabled) {
    object->SetActive(true);
    listener->SetEnabled(false);
    flag.SetValue(true);
    EXPECT_EQ(trues, 0);

    listener->SetEnabled(true);
    // The flag turned true unheard while the component was disabled, so setting false is a change
    // and is reported.
    flag.SetValue(false);
    EXPECT_EQ(falses, 1);

    object->SetActive(false);
    flag.SetValue(true);
    EXPECT_EQ(trues, 0);
}

TEST_F(ListenerFixture, AFailingCallbackDoesNotStopTheVariablesOtherListeners) {
    auto failing = listener->onTrue.AddListener([] { throw std::runtime_error("callback failed"); });
    object->SetActive(true);
    bool otherRan = false;
    // Added after the component has enabled. If listeners run in subscription order, this one
    // comes after the throwing callback.
    auto other = flag.AddListener([&otherRan](const bool&, const bool&) { otherRan = true; });
    EXPECT_NO_THROW(flag.SetValue(true));
    EXPECT_EQ(trues, 1);
    EXPECT_TRUE(otherRan);
}

TEST_F(ListenerFixture, WithoutAVariableItDoesNothing) {
    listener->variable = nullptr;
    EXPECT_NO_THROW(object->SetActive(true));
    EXPECT_NO_THROW(object->SetActive(false));
}

TEST_F(ListenerFixture, DestroyedListenerStopsListening) {
    object->SetActive(true);
    // From here on object and listener dangle, so the test touches just the flag and the counter.
    Engine::DestroyImmediate(object);
    EXPECT_NO_THROW(flag.SetValue(true));
    EXPECT_EQ(trues, 0);
}
