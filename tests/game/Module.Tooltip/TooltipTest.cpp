/*
 * Checks when a guide bubble opens, refuses, closes and is remembered, and which player events
 * open it. Calls go through the static TooltipSingleton::Open and Close, and the results are read
 * from three places: the canvas's active flag, the singleton's Current, and the tutorial record in
 * the saves. These change at different moments, since Current empties on close while the canvas
 * stays up until the fade ends. Trigger tests change shared variables or raise events instead of
 * calling Open, then step frames before looking at the screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Runtime/Effect/SimpleFadeEffect.h"
#include "framework/Runtime/Module.Localization/Architecture/LocaleSO.h"
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "framework/Runtime/Module.Localization/LocalizationSingleton.h"
#include "game/Module.SaveLoad/HolderTestWorld.h"
#include "game/Scripts/Module.Tooltip/Component/TooltipPlayer_OnPlayerCoordChange.h"
#include "game/Scripts/Module.Tooltip/Component/TooltipPlayer_OnPlayerEnergyChange.h"
#include "game/Scripts/Module.Tooltip/Component/TooltipPlayer_OnPlayerStep.h"
#include "game/Scripts/Module.Tooltip/TooltipSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/text/Typewriter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

using Tovrin::Module::Tooltip::TooltipSingleton;
using Tovrin::Module::Tooltip::Architecture::SO_Tooltip;
using namespace Tovrin::Module::Tooltip::Component;

namespace {

// A guide bubble over the saves: assets first, as they outlive the world.
class BubbleRig {
public:
    // Builds the saves first, then the bubble's objects under an inactive root. The root is
    // activated only when canvas, bubble and typewriter are assigned, so the singleton never
    // starts with missing references.
    BubbleRig() {
        // The waits in the tests are chosen around this length: 0.5 seconds is past the fade and
        // 0.125 seconds is halfway through it.
        fade.duration = 0.25f;
        // The asset's name is the key under which the saves remember a bubble, as the IsDisabled
        // checks show, so the names must differ.
        move.SetName("Tip_Move");
        push.SetName("Tip_Push");
        cleared.SetName("Cleared");
        w = std::make_unique<HolderTesting::HolderTestWorld>();
        w->StartSaves();
        auto* root = Engine::GameObject::Create("Tooltip");
        root->SetActive(false);
        bubbleSingleton = root->AddComponent<TooltipSingleton>();
        canvas = Engine::GameObject::Create("Canvas", root);
        auto* bubbleObject = Engine::GameObject::Create("Bubble", canvas);
        bubbleObject->AddComponent<Engine::UI::CanvasGroup>();
        auto* fadeEffect = bubbleObject->AddComponent<Brasko::Effect::SimpleFadeEffect>();
        fadeEffect->config = &fade;
        auto* text = Engine::GameObject::Create("Text", bubbleObject);
        text->AddComponent<Engine::UI::Label>();
        bubbleSingleton->typewriter = text->AddComponent<Engine::Text::Typewriter>();
        bubbleSingleton->canvas = canvas;
        bubbleSingleton->bubble = fadeEffect;
        root->SetActive(true);
        w->world.StepFrames(1); // the bubble hides its canvas as it starts
    }
    bool Shown() const { return canvas->ActiveSelf(); }

    Brasko::Data::EasePairTweenConfig fade;
    SO_Tooltip move, push;
    Shared::VoidEvent cleared;
    std::unique_ptr<HolderTesting::HolderTestWorld> w;
    TooltipSingleton* bubbleSingleton = nullptr;
    Engine::GameObject* canvas = nullptr;
};

TEST(GuideBubble, ACheckedBubbleShowsOnceAndIsThenRefused) {
    BubbleRig rig;
    EXPECT_TRUE(TooltipSingleton::Open(&rig.move, true, nullptr));
    EXPECT_TRUE(rig.Shown());
    // The record is made on opening, not on closing: the bubble is still up here.
    EXPECT_TRUE(rig.w->tutorial->IsDisabled("Tip_Move"));
    TooltipSingleton::Close(nullptr);
    rig.w->world.StepSeconds(0.5);
    EXPECT_FALSE(rig.Shown());
    EXPECT_FALSE(TooltipSingleton::Open(&rig.move, true, nullptr));
    EXPECT_FALSE(rig.Shown()) << "a refused bubble changes nothing on screen";
    // Passing false skips the record, so the same bubble opens although it is already remembered.
    EXPECT_TRUE(TooltipSingleton::Open(&rig.move, false, nullptr)) << "unchecked opens show it again";
}

TEST(GuideBubble, CloseNamingAnotherBubbleLeavesItUpAndCloseOfNoneClosesAny) {
    BubbleRig rig;
    TooltipSingleton::Open(&rig.move, false, nullptr);
    // Close acts on a named bubble only if it is the current one; here push is named while move is
    // up, so nothing may change even after a full fade time.
    TooltipSingleton::Close(&rig.push);
    rig.w->world.StepSeconds(0.5);
    EXPECT_TRUE(rig.Shown());
    EXPECT_EQ(rig.bubbleSingleton->Current(), &rig.move);
    TooltipSingleton::Close(nullptr);
    // Current is cleared at once, while the canvas stays active until the fade has run. Code
    // asking whether a bubble is open gets different answers from the two during that time.
    EXPECT_EQ(rig.bubbleSingleton->Current(), nullptr);
    EXPECT_TRUE(rig.Shown()) << "the bubble fades first";
    rig.w->world.StepSeconds(0.5);
    EXPECT_FALSE(rig.Shown());
}

TEST(GuideBubble, ABubbleOpenedDuringTheClosingFadeStays) {
    BubbleRig rig;
    TooltipSingleton::Open(&rig.move, false, nullptr);
    TooltipSingleton::Close(nullptr);
    // Half of the 0.25 second fade: the first bubble is still closing when the next one opens.
    rig.w->world.StepSeconds(0.125);
    TooltipSingleton::Open(&rig.push, false, nullptr);
    // Long enough for the interrupted fade's end to have come. If its hiding step still ran, it
    // would take the new bubble's canvas down.
    rig.w->world.StepSeconds(1);
    EXPECT_TRUE(rig.Shown());
    EXPECT_TRUE(rig.bubbleSingleton->bubble->GetGameObject()->ActiveSelf());
    EXPECT_EQ(rig.bubbleSingleton->Current(), &rig.push);
}

TEST(GuideBubble, TheTextIsLaidOutAtItsOwnWidthWithinTheRangeAndAtTheFixedHeight) {
    // The range is set around a middle text's own width, so the cases hold for any font metrics.
    const std::string middle = "Push the rock";
    struct Case {
        const char* name;
        std::string text;
        // Says which bound applies instead of giving a number, because the widths are only known
        // once the label has measured the text.
        enum { Min, Own, Max } expect;
    };
    const Case cases[] = {
        {"a short text gets the minimum width", "Hi", Case::Min},
        {"a text within the range keeps its own width", middle, Case::Own},
        {"a long text gets the maximum width", middle + ", then " + middle + ", then " + middle, Case::Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The locale and language variable are declared before the rig, so they outlive the world
        // whose localization component points at them.
        Brasko::Module::Localization::Architecture::LocaleSO locale;
        locale.Language = Engine::SystemLanguage::English;
        locale.TextDict.Set("Tip", c.text);
        Shared::IntVariable language;
        // 10 is the id of English, matching the locale's Language, so the lookup of the key finds
        // this locale's text.
        language.SetInitialValue(10);
        BubbleRig rig;
        auto* loc = Engine::GameObject::Create("Localization")
                        ->AddComponent<Brasko::Module::Localization::LocalizationSingleton>();
        loc->locales = {&locale};
        loc->currLangId = &language;
        loc->Init();
        auto* text = rig.bubbleSingleton->typewriter->GetGameObject();
        auto* rect = text->AddComponent<Engine::UI::RectTransform>();
        rig.bubbleSingleton->localizedLabel =
            text->AddComponent<Brasko::Module::Localization::Helper::LocalizedLabel>();
        const Engine::UI::Label* label = text->GetComponent<Engine::UI::Label>();
        const float own = label->GetPreferredValues(middle, 0.0f).x;
        // A width of zero would make both bounds zero too, and the three cases could no longer be
        // told apart.
        ASSERT_GT(own, 0.0f);
        // If the middle text measured 100, the range would be 75 to 150: the short text is raised
        // to 75, the middle one stays at 100, and the tripled one is cut to 150.
        rig.bubbleSingleton->sizeXRange = {own * 0.75f, own * 1.5f};
        rig.bubbleSingleton->sizeY = 84.0f;
        rig.move.textKey = "Tip";
        ASSERT_TRUE(TooltipSingleton::Open(&rig.move, false, nullptr));
        const float expected = c.expect == Case::Min ? own * 0.75f : c.expect == Case::Max ? own * 1.5f : own;
        EXPECT_FLOAT_EQ(rect->SizeDelta().x, expected);
        EXPECT_FLOAT_EQ(rect->SizeDelta().y, 84.0f);
    }
}

TEST(GuideBubble, WithoutASingletonOpenAnswersFalseAndRecordsNothing) {
    HolderTesting::HolderTestWorld w;
    // The saves are running although no tooltip singleton exists, so the unrecorded name below
    // comes from Open giving up before it records, not from a missing record.
    w.StartSaves();
    SO_Tooltip tip;
    tip.SetName("Tip_Alone");
    EXPECT_FALSE(TooltipSingleton::Open(&tip, true, nullptr));
    EXPECT_FALSE(w.tutorial->IsDisabled("Tip_Alone"));
    EXPECT_NO_THROW(TooltipSingleton::Close(nullptr));
}

TEST(GuideBubbleTriggers, FireOnceWhenTheirValueIsReached) {
    struct Case {
        std::string name;
        std::vector<int> values; // the variable's successive values
        bool opens;
    };
    // Steps: target 3. Energy: spent mode, target 2 of a maximum of 10.
    const std::vector<Case> steps = {{"step reaches 3", {1, 2, 3}, true}, {"step stops at 2", {1, 2}, false}};
    for (const Case& c : steps) {
        SCOPED_TRACE(c.name);
        BubbleRig rig;
        Shared::IntVariable step;
        auto* t = Engine::GameObject::Create("Trigger")->AddComponent<TooltipPlayer_OnPlayerStep>();
        // The trigger is switched off while its fields are filled and on again afterwards, because
        // it starts listening when enabled and needs its variable by then.
        t->GetGameObject()->SetActive(false);
        t->tooltip = &rig.move;
        t->targetValue = 3;
        t->playerStep = &step;
        t->GetGameObject()->SetActive(true);
        for (int v : c.values)
            step.SetValue(v);
        rig.w->world.StepFrames(2);
        EXPECT_EQ(rig.Shown(), c.opens);
        // Reads as "if it opens, then it is done"; a trigger that did not open is not checked for
        // isDone.
        EXPECT_TRUE(!c.opens || t->isDone);
    }
    // The spent amount is maximum minus current: 10 - 8 = 2 meets the target, while 10 - 9 = 1
    // falls short.
    const std::vector<Case> energy = {{"8 of 10 left", {9, 8}, true}, {"9 of 10 left", {9}, false}};
    for (const Case& c : energy) {
        SCOPED_TRACE(c.name);
        BubbleRig rig;
        Shared::IntVariable maxEnergy, currEnergy;
        maxEnergy.SetInitialValue(10);
        currEnergy.SetInitialValue(10);
        maxEnergy.SetValue(10);
        currEnergy.SetValue(10);
        auto* t = Engine::GameObject::Create("Trigger")->AddComponent<TooltipPlayer_OnPlayerEnergyChange>();
        t->GetGameObject()->SetActive(false);
        t->tooltip = &rig.move;
        t->targetValue = 2;
        t->maxEnergy = &maxEnergy;
        t->currEnergy = &currEnergy;
        t->GetGameObject()->SetActive(true);
        for (int v : c.values)
            currEnergy.SetValue(v);
        rig.w->world.StepFrames(2);
        EXPECT_EQ(rig.Shown(), c.opens);
    }
}

TEST(GuideBubbleTriggers, AStepTriggerFiresOncePerEnable) {
    BubbleRig rig;
    Shared::IntVariable step;
    auto* t = Engine::GameObject::Create("Trigger")->AddComponent<TooltipPlayer_OnPlayerStep>();
    t->GetGameObject()->SetActive(false);
    t->tooltip = &rig.move;
    t->targetValue = 3;
    t->playerStep = &step;
    t->GetGameObject()->SetActive(true);
    step.SetValue(3);
    rig.w->world.StepFrames(2);
    TooltipSingleton::Close(nullptr);
    rig.w->world.StepSeconds(0.5);
    // Moving to 4 first makes the following 3 a real change of value, so the silence below comes
    // from the trigger being spent and not from an unchanged variable.
    step.SetValue(4);
    step.SetValue(3);
    rig.w->world.StepFrames(2);
    EXPECT_FALSE(rig.Shown()) << "a later return to 3 does nothing";
    t->GetGameObject()->SetActive(false);
    t->GetGameObject()->SetActive(true);
    step.SetValue(4);
    step.SetValue(3);
    rig.w->world.StepFrames(2);
    EXPECT_TRUE(rig.Shown()) << "each enable arms it again";
}

TEST(GuideBubbleTriggers, ACoordinateTriggerLeftAtItsDefaultNeverFiresOnTheGrid) {
    BubbleRig rig;
    Shared::Vector2Event coord;
    auto* t = Engine::GameObject::Create("Trigger")->AddComponent<TooltipPlayer_OnPlayerCoordChange>();
    t->GetGameObject()->SetActive(false);
    t->tooltip = &rig.move;
    t->onPlayerCoordChange = &coord;
    t->GetGameObject()->SetActive(true);
    // Raises all 70 cells, x from 0 to 9 and y from 0 to 6. This includes (0, 0), so a default
    // target of zero would fire here.
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 7; ++y)
            coord.Raise({static_cast<float>(x), static_cast<float>(y)});
    rig.w->world.StepFrames(2);
    EXPECT_FALSE(rig.Shown());
    // The target is changed without enabling the trigger again, so it has to be read when the
    // event arrives, not stored on enable.
    t->targetCoord = {2, 3};
    coord.Raise({2, 3});
    rig.w->world.StepFrames(2);
    EXPECT_TRUE(rig.Shown());
}

TEST(GuideBubbleTriggers, AClearRemembersTheBubblesOfEnableTriggersOnly) {
    BubbleRig rig;
    Shared::IntVariable step;
    // Builds triggers that differ only in bubble and mode, wired to one shared step variable and
    // one clear event.
    auto make = [&](const SO_Tooltip* tip, auto mode) {
        auto* t = Engine::GameObject::Create("Trigger")->AddComponent<TooltipPlayer_OnPlayerStep>();
        t->GetGameObject()->SetActive(false);
        t->tooltip = tip;
        t->enableMode = mode;
        // The step variable is never set in this test, so 99 is never reached and no trigger
        // fires. Whatever is remembered afterwards comes from the clear alone.
        t->targetValue = 99;
        t->playerStep = &step;
        t->onGameCleared = &rig.cleared;
        t->GetGameObject()->SetActive(true);
        return t;
    };
    using Mode = TooltipPlayer_OnPlayerStep::EnableMode;
    make(&rig.move, Mode::Enable);
    make(&rig.push, Mode::Disable);
    EXPECT_FALSE(rig.w->tutorial->IsDisabled("Tip_Move"))
        << "shown or not, nothing is remembered before the clear";
    rig.cleared.Raise();
    EXPECT_TRUE(rig.w->tutorial->IsDisabled("Tip_Move")) << "remembered though it never fired";
    // Both triggers heard the same event; only the mode keeps this one's bubble out of the saves.
    EXPECT_FALSE(rig.w->tutorial->IsDisabled("Tip_Push"));
}

} // namespace
