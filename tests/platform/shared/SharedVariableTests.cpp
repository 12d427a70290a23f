/*
 * Exercises shared variables and events: when a change is raised, how values compare and load from
 * JSON, what a new world resets, and how listeners are run. Each test sets up a HeadlessWorld
 * before it touches a variable or event, then sets values or raises and checks what the listeners
 * wrote into locals captured by reference. The Subscription that AddListener returns is the handle
 * that takes a listener off again, so the tests keep it in a local.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/data/Assets.h"
#include "platform/engine/ContentError.h"
#include "platform/shared/Event.h"
#include "platform/shared/Variable.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

// Content stores a door as its number, so an initialValue of 1 loads as Back; renumbering would
// change what the JSON below means.
enum class Door { Front = 0, Back = 1 };

// A variable of a value type of the game's own, deciding equality itself.
class DoorVariable : public Shared::Variable<Door> {
public:
    int comparisons = 0;
    // SetValue relies on this answer to decide whether to raise. The method is const, so counting
    // needs the cast, which is valid as long as the object itself was not created const.
    bool ValueEquals(const Door& other) const override {
        ++const_cast<DoorVariable*>(this)->comparisons;
        return Value() == other;
    }
};
ENGINE_REGISTER(DoorVariable);

TEST(SharedVariableTest, SetValueRaisesTheChangeEventWithThePreviousValueOnlyWhenItDiffers) {
    Testing::HeadlessWorld world;
    auto* steps = dynamic_cast<Shared::IntVariable*>(
        Assets::AddFromJson("Tests/Steps", R"({"$type": "IntVariable", "initialValue": 5})"));
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->Value(), 5);
    std::vector<std::pair<int, int>> changes;
    int any = 0;
    auto changed = steps->AddListener(
        [&](const int& value, const int& previous) { changes.emplace_back(value, previous); });
    auto anyChange = steps->AnyChange().Add([&] { ++any; });
    // From 5: setting 5 is no change, 6 raises (6, 5), the second 6 is no change and 2 raises (2,
    // 6). Both kinds of listener therefore hear two changes.
    steps->SetValue(5);
    steps->SetValue(6);
    steps->SetValue(6);
    steps->SetValue(2);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{6, 5}, {2, 6}}));
    EXPECT_EQ(any, 2);
    EXPECT_EQ(steps->ValueToJson(), 2);
}

TEST(SharedVariableTest, SubclassesDecideEqualityAndLoadFromContent) {
    Testing::HeadlessWorld world;
    auto* door = dynamic_cast<DoorVariable*>(
        Assets::AddFromJson("Tests/Door", R"({"$type": "DoorVariable", "initialValue": 1})"));
    ASSERT_NE(door, nullptr);
    int changes = 0;
    auto changed = door->AddListener([&](const Door&, const Door&) { ++changes; });
    // The variable loaded as Back, so this compares equal and stays quiet, while Front below
    // differs and raises. That makes one change from two comparisons, one for each SetValue.
    door->SetValue(Door::Back);
    door->SetValue(Door::Front);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(door->comparisons, 2);
    door->SetValueFromJson(1);
    EXPECT_EQ(door->Value(), Door::Back);
    EXPECT_THROW(door->SetValueFromJson("back"), ContentError);
}

TEST(SharedVariableTest, ANewWorldPutsTheInitialValueBackAndDropsListeners) {
    // Kept outside the block because the variable is used again after its first world is gone.
    Shared::StringVariable* scheme = nullptr;
    int calls = 0;
    Subscription listening; // outlives the first world, so only the world can have dropped the listener
    {
        Testing::HeadlessWorld world;
        scheme = dynamic_cast<Shared::StringVariable*>(Assets::AddFromJson(
            "Tests/Scheme", R"({"$type": "StringVariable", "initialValue": "keyboard"})"));
        listening = scheme->AddListener([&](const std::string&, const std::string&) { ++calls; });
        scheme->SetValue("gamepad");
    }
    Testing::HeadlessWorld world;
    EXPECT_EQ(scheme->Value(), "keyboard");
    // Differs from the restored "keyboard", so a listener still attached would have run; the one
    // call counted is from "gamepad".
    scheme->SetValue("touch");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scheme->Changed().Count(), 0u);
}

TEST(SharedVariableTest, ListenersAddedOrRemovedDuringARaiseTakeEffectFromTheNextRaise) {
    Testing::HeadlessWorld world;
    Shared::Vector2Variable position;
    std::vector<std::string> order;
    Subscription second, self, added;
    // Removal works at once and addition waits: "second" is taken off before its turn and does not
    // run in the raise under way, while "added" first runs in the next one.
    self = position.AddListener([&](const Vector2&, const Vector2&) {
        order.push_back("first");
        second.Reset();
        // The lines after this still use the lambda's captures, so the event has to keep a
        // listener alive until it returns, even one that removed itself.
        self.Reset();
        added = position.AddListener([&](const Vector2&, const Vector2&) { order.push_back("added"); });
    });
    second = position.AddListener([&](const Vector2&, const Vector2&) { order.push_back("second"); });
    position.SetValue({1, 0});
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    position.SetValue({2, 0});
    EXPECT_EQ(order, (std::vector<std::string>{"first", "added"}));
}

TEST(SharedEventTest, RaiseRunsListenersInOrderAndSurvivesAThrowingOne) {
    Testing::HeadlessWorld world;
    auto* clear =
        dynamic_cast<Shared::VoidEvent*>(Assets::AddFromJson("Tests/OnClear", R"({"$type": "VoidEvent"})"));
    auto* coord = dynamic_cast<Shared::Vector2Event*>(
        Assets::AddFromJson("Tests/OnCoord", R"({"$type": "Vector2Event"})"));
    ASSERT_TRUE(clear && coord);
    std::vector<int> order;
    auto first = clear->AddListener([&] { order.push_back(1); });
    // Sits between two recording listeners, so 3 in the order proves that the raise carried on
    // past the exception, which ends up in the log as an error.
    auto throwing = clear->AddListener([] { throw std::runtime_error("listener broke"); });
    auto third = clear->AddListener([&] { order.push_back(3); });
    clear->Raise();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    EXPECT_TRUE(world.Logged(LogLevel::Error, "listener broke"));
    third.Reset();
    clear->Raise();
    EXPECT_EQ(order, (std::vector<int>{1, 3, 1}));
    Vector2 got;
    auto coordinate = coord->AddListener([&](Vector2 v) { got = v; });
    coord->Raise({3, 4});
    EXPECT_EQ(got, (Vector2{3, 4}));
}

} // namespace
