/*
 * Checks a shared variable that holds a house return type: its equality test, its change event and
 * the reading of its value from JSON numbers. A start value comes from SetInitialValue, or from
 * FromJson followed by OnLoaded; after that SetValue changes the value and tells the listeners.
 * The variables live on the test's stack and are not loaded as assets.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Scripts/SharedVariables/HouseReturnTypeVariable.h"
#include "platform/engine/Reflector.h"
#include "support/HeadlessWorld.h"

namespace {

using Tovrin::Core::DuredeHouse::Architecture::HouseReturnType;
using Tovrin::SharedVariables::HouseReturnTypeVariable;

TEST(HouseReturnTypeVariable, ValueEqualsHoldsExactlyForTheHeldValue) {
    HouseReturnTypeVariable variable;
    variable.SetInitialValue(HouseReturnType::MissionSelect);
    for (auto other :
         {HouseReturnType::None, HouseReturnType::HouseForced, HouseReturnType::MissionSelectForced,
          HouseReturnType::House, HouseReturnType::MissionSelect})
        EXPECT_EQ(variable.ValueEquals(other), other == HouseReturnType::MissionSelect)
            << static_cast<int>(other);
}

TEST(HouseReturnTypeVariable, ASetFiresTheChangeEventOnlyWhenTheValueChanges) {
    Engine::Testing::HeadlessWorld world;
    HouseReturnTypeVariable variable;
    std::vector<std::pair<HouseReturnType, HouseReturnType>> changes;
    // Both the variable and the vector are declared before this handle, so they outlive the
    // listener that writes to the vector.
    auto recording = variable.AddListener([&](const HouseReturnType& v, const HouseReturnType& previous) {
        changes.emplace_back(v, previous);
    });

    // Three sets give two events, since the repeated HouseForced is silent. The first event
    // reports None as the previous value, which is what a new variable holds.
    variable.SetValue(HouseReturnType::HouseForced);
    variable.SetValue(HouseReturnType::HouseForced);
    variable.SetValue(HouseReturnType::House);

    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], std::make_pair(HouseReturnType::HouseForced, HouseReturnType::None));
    EXPECT_EQ(changes[1], std::make_pair(HouseReturnType::House, HouseReturnType::HouseForced));
}

TEST(HouseReturnTypeVariable, KeepsTheLastValueSetAndReadsItsNumberFromContent) {
    Engine::Testing::HeadlessWorld world;
    HouseReturnTypeVariable variable;
    Engine::FromJson(variable, Engine::Json::parse(R"({"initialValue": 0})"), "Shared/HouseReturnType");
    variable.OnLoaded();
    EXPECT_EQ(variable.Value(), HouseReturnType::None);

    variable.SetValue(HouseReturnType::MissionSelectForced);
    // Entering the house without setting it reads what was set last.
    EXPECT_EQ(variable.Value(), HouseReturnType::MissionSelectForced);
    // Content stores the value as its number, 0 for None and 4 for MissionSelect, so renumbering
    // the enum would change the meaning of content already written.
    variable.SetValueFromJson(Engine::Json(4));
    EXPECT_EQ(variable.Value(), HouseReturnType::MissionSelect);
}

} // namespace
