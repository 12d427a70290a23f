// A selectable element's look from its effect components: which state changes play them, on which side,
// and the effects' own tweens.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "game/Scripts/Module.UI/Selection/Effect/SelectableEffects.h"
#include "game/Scripts/Module.UI/Selection/SelectableExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

using Engine::UI::SelectionState;
using namespace Tovrin::Module::UI::Selection;

namespace {

// Records the sides it is asked to play, and when its step ran.
class ProbeEffect : public Effect::Base::SelectableEffect {
public:
    // Both lists only grow, so a test either clears them between cases or compares against the
    // whole history. DoEffect fills tweens and DoCallback fills steps, in the order the calls
    // come.
    std::vector<bool> tweens, steps;
    ::Tween::Tween DoEffect(bool isSelected, float, ::Tween::Ease) override {
        // Only the call is recorded: the returned tween is default-constructed, so this effect has
        // no animation of its own.
        tweens.push_back(isSelected);
        return {};
    }
    void DoCallback(bool isSelected) override { steps.push_back(isSelected); }
};

// Makes DoStateTransition callable from the tests, which then set a state directly instead of
// working up pointer events that lead to it.
class Element : public SelectableExtension {
public:
    using SelectableExtension::DoStateTransition;
};

} // namespace

ENGINE_REGISTER_AS(ProbeEffect, "SelectableExtensionTests_ProbeEffect");
ENGINE_REGISTER_AS(Element, "SelectableExtensionTests_Element");

namespace {

// Gives each test a new world with an event system and one active element that carries a probe.
// The raw pointers are to objects in that world and are good only while it lives.
class Selection : public ::testing::Test {
protected:
    void SetUp() override {
        config->duration = 0.25f;
        // With no delay on either side a step is due as soon as its transition plays, so the two
        // frames the tests wait are enough to see it, well before the 0.25 s duration is over.
        config->delayA = 0.0f;
        config->delayB = 0.0f;
        system = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        auto* go = Engine::GameObject::Create("Element");
        // The object stays inactive until the config and the probe are in place, so that what runs
        // on activation finds both.
        go->SetActive(false);
        go->AddComponent<Engine::UI::RectTransform>();
        element = go->AddComponent<Element>();
        element->config = config.get();
        probe = go->AddComponent<ProbeEffect>();
        go->SetActive(true);
        world.StepFrames(1);
    }

    // Before the world, so that it outlives the element that reads it while the world takes its objects down.
    std::unique_ptr<Brasko::Data::EasePairTweenConfig> config =
        std::make_unique<Brasko::Data::EasePairTweenConfig>();
    Engine::Testing::HeadlessWorld world;
    Engine::UI::EventSystem* system = nullptr;
    Element* element = nullptr;
    ProbeEffect* probe = nullptr;
};

// Selecting is enough to play the selected side: "select only" records it although its play flag
// is off. With both flags it is still recorded once, not once for the hover and again for the
// selection.
TEST_F(Selection, AHoverSelectsAndPlaysAsTheFlagsSay) {
    struct Case {
        const char* name;
        bool selectOnHighlight, playEffOnHighlight;
        bool selected;
        std::vector<bool> steps;
    };
    for (const Case& c :
         {Case{"both flags", true, true, true, {true}}, Case{"neither flag", false, false, false, {}},
          Case{"select only", true, false, true, {true}}}) {
        // The case before may have left the element selected. Dropping the selection and returning
        // to Normal brings every case to the same start.
        system->SetSelectedGameObject(nullptr);
        element->DoStateTransition(SelectionState::Normal, false);
        world.StepFrames(2);
        // Cleared only after the two frames, since the way back to Normal can itself record a step
        // for the unselected side, which would then be counted against the hover.
        probe->steps.clear();
        probe->tweens.clear();
        element->selectOnHighlight = c.selectOnHighlight;
        element->playEffOnHighlight = c.playEffOnHighlight;
        element->DoStateTransition(SelectionState::Highlighted, false);
        world.StepFrames(2);
        EXPECT_EQ(system->CurrentSelectedGameObject() == element->GetGameObject(), c.selected) << c.name;
        EXPECT_EQ(probe->steps, c.steps) << c.name << ": the selected side, once";
    }
}

TEST_F(Selection, PressedCountsAsSelectedAndDisabledAsNotAndARepeatedStateDoesNothing) {
    element->selectOnHighlight = false;
    struct Step {
        SelectionState state;
        std::vector<bool> steps;
    };
    // The expected lists are cumulative, because the probe is not cleared between steps. The
    // second Pressed leaves {true} as it was, Disabled appends false, Selected appends true and
    // Normal appends false.
    const Step steps[] = {{SelectionState::Pressed, {true}},
                          {SelectionState::Pressed, {true}},
                          {SelectionState::Disabled, {true, false}},
                          {SelectionState::Selected, {true, false, true}},
                          {SelectionState::Normal, {true, false, true, false}}};
    for (const Step& s : steps) {
        element->DoStateTransition(s.state, false);
        world.StepFrames(2);
        EXPECT_EQ(probe->steps, s.steps) << static_cast<int>(s.state);
    }
}

// Calls DoEffect on the effects directly, with no element or config in between. Each 0.1 s tween
// gets 0.2 s, so the checks see its end value: scale 1.2 when selected, 1.0 when not.
TEST(SelectableEffects, ScaleAndOutlineTweenTowardsTheirSide) {
    Engine::Testing::HeadlessWorld world;
    auto* go = Engine::GameObject::Create("Element");
    auto* rt = go->AddComponent<Engine::UI::RectTransform>();
    auto* scale = go->AddComponent<Effect::SelectableEff_Scale>();
    scale->target = rt;
    auto grow = scale->DoEffect(true, 0.1f, ::Tween::Ease::Linear);
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(rt->LocalScale().x, 1.2f);
    scale->DoEffect(false, 0.1f, ::Tween::Ease::Linear);
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(rt->LocalScale().x, 1.0f);

    auto* outlineGo = Engine::GameObject::Create("Outline", go);
    auto* group = outlineGo->AddComponent<Engine::UI::CanvasGroup>();
    // Starts hidden, so the first call with false has nothing to fade and must hand back a tween
    // that is not active.
    outlineGo->SetActive(false);
    auto* outline = go->AddComponent<Effect::SelectableEff_Outline>();
    outline->outline = group;
    EXPECT_FALSE(outline->DoEffect(false, 0.1f, ::Tween::Ease::Linear).IsActive())
        << "letting go of a hidden outline adds nothing";
    outline->DoEffect(true, 0.1f, ::Tween::Ease::Linear);
    // One frame is well short of the 0.1 s fade, so this sees the object activated at the start of
    // the tween and not at its end.
    world.StepFrames(1);
    EXPECT_TRUE(outlineGo->ActiveSelf()) << "shown as its fade starts";
    world.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    outline->DoEffect(false, 0.1f, ::Tween::Ease::Linear);
    world.StepSeconds(0.2);
    EXPECT_FALSE(outlineGo->ActiveSelf()) << "hidden once faded";
}

} // namespace
