/*
 * Tests the small interface parts around a puzzle: the objective line, the mission belt, the
 * step-energy bar, the custom goal, the death tips and two visibility switches. Most tests build
 * the component by hand in a headless world, wire its fields, and drive it through shared
 * variables, events or direct calls while stepping time. Components that listen to shared
 * variables or events are disabled during the wiring and enabled afterwards, so that they start
 * with their references in place. Only the custom goal test on a playable level loads the real
 * puzzle scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../PlaybackFixture.h"
#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CustomGoal.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/DeathDialogueTip.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/EnableObjectOnGameStart.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/MissionDescBeltEffect.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/ObjectiveLabel.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/PlayerEnergyHandler.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/ShowHideEntity.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace Tovrin::Core::Puzzle::Playback::PlayComponent;
using Tovrin::Core::Puzzle::Data::SO_LevelData;

// Interface parts need a RectTransform, so it is added before any other component.
Engine::GameObject* UiObject(const char* name, Engine::GameObject* parent = nullptr) {
    auto* o = Engine::GameObject::Create(name, parent);
    o->AddComponent<Engine::UI::RectTransform>();
    return o;
}

// ---- Objective ----

struct ObjectiveRig {
    Engine::Testing::HeadlessWorld world;
    ObjectiveLabel* label = nullptr;
    // Builds the label with its three children: the localized text, the count and the check mark.
    ObjectiveRig() {
        auto* root = UiObject("Objective");
        label = root->AddComponent<ObjectiveLabel>();
        auto* text = UiObject("Text", root);
        text->AddComponent<Engine::UI::Label>();
        label->labelText = text->AddComponent<Brasko::Module::Localization::Helper::LocalizedLabel>();
        label->countText = UiObject("Count", root)->AddComponent<Engine::UI::Label>();
        label->toggle = UiObject("Check", root)->AddComponent<Engine::UI::Toggle>();
        label->toggle->SetIsOn(false); // as the scene has it
    }
    bool CountShown() const { return label->countText->GetGameObject()->ActiveSelf(); }
};

// PreUpdate fills in the value before the clear and hides the line, EnableObjective shows it, and
// PostUpdate writes the value after the clear. The count text is written even when it is hidden: a
// maximum of 1 gives "(0/1)" on an inactive object. With 2 of 3 the post value stays below the
// maximum, so the check stays off.
TEST(ObjectiveLabel, TheCountShowsAboveOneAndTheCheckComesWhenThePostValueReachesTheMaximum) {
    struct Case {
        const char* name;
        int pre, post, max;
        bool count;
        const char* before;
        const char* after;
        bool checked;
    } const cases[] = {
        {"a single objective", 0, 1, 1, false, "(0/1)", "(1/1)", true},
        {"two of three", 0, 2, 3, true, "(0/3)", "(2/3)", false},
        {"all three", 1, 3, 3, true, "(1/3)", "(3/3)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ObjectiveRig rig;
        SO_LevelData level;
        level.enableObjective = true;
        level.objectiveKey = "Objective_Test";
        level.objectivePreValue = c.pre;
        level.objectivePostValue = c.post;
        level.objectiveMaxValue = c.max;
        rig.label->PreUpdate(level);
        EXPECT_FALSE(rig.label->GetGameObject()->ActiveSelf()) << "hidden through the intro";
        EXPECT_EQ(rig.label->labelText->key, "Objective_Test");
        EXPECT_EQ(rig.label->countText->Text(), c.before);
        EXPECT_EQ(rig.CountShown(), c.count);
        EXPECT_FALSE(rig.label->toggle->IsOn());
        rig.label->EnableObjective(level);
        EXPECT_TRUE(rig.label->GetGameObject()->ActiveSelf());
        rig.label->PostUpdate(level);
        EXPECT_EQ(rig.label->countText->Text(), c.after);
        EXPECT_EQ(rig.label->toggle->IsOn(), c.checked);
    }
}

TEST(ObjectiveLabel, AnObjectiveWithoutTextStaysHidden) {
    ObjectiveRig rig;
    // The objective is enabled but has no key, and the missing key alone keeps the line hidden
    // through all three calls.
    SO_LevelData level;
    level.enableObjective = true;
    rig.label->PreUpdate(level);
    rig.label->EnableObjective(level);
    EXPECT_FALSE(rig.label->GetGameObject()->ActiveSelf());
    rig.label->PostUpdate(level);
    EXPECT_FALSE(rig.label->toggle->IsOn()) << "nothing happens at the clear either";
}

// ---- Mission belt ----

struct BeltRig {
    Engine::Testing::HeadlessWorld world;
    MissionDescBeltEffect* belt = nullptr;
    BeltRig() {
        auto* root = UiObject("Belt");
        belt = root->AddComponent<MissionDescBeltEffect>();
        belt->beltImage.canvasGroup = root->AddComponent<Engine::UI::CanvasGroup>();
        // The transform is handed out as its base type. The cast succeeds because UiObject gave
        // the object a RectTransform.
        belt->beltImage.rt = dynamic_cast<Engine::UI::RectTransform*>(root->GetTransform());
        auto* text = UiObject("Text", root);
        belt->textGroup.canvasGroup = text->AddComponent<Engine::UI::CanvasGroup>();
        belt->textGroup.rt = dynamic_cast<Engine::UI::RectTransform*>(text->GetTransform());
        // The text starts this far to the left of its place, so its x begins at -200.
        belt->textGroup.distance = 200;
        belt->duration = 0.5f;
        belt->textDelay = 0.25f;
        belt->endInterval = 1.0f;
        belt->easeIn = belt->easeOut = ::Tween::Ease::Linear;
        // Starts switched off, so that a visible belt proves StartAnim switched it on.
        root->SetActive(false);
    }
    float TextX() const { return belt->textGroup.rt->AnchoredPosition().x; }
    float TextAlpha() const { return belt->textGroup.canvasGroup->Alpha(); }
    float BeltAlpha() const { return belt->beltImage.canvasGroup->Alpha(); }
    bool Shown() const { return belt->GetGameObject()->ActiveSelf(); }
};

TEST(MissionDescBeltEffect, TheBeltFadesInTheTextSlidesThroughAndTheBeltSwitchesOff) {
    BeltRig rig;
    auto seq = rig.belt->StartAnim();
    // In: the belt over 0.5 s, the text from 0.25 s to 0.75 s; 1 s shown; out: the text from 1.75 s, the
    // belt from 2 s to 2.5 s.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    EXPECT_TRUE(rig.Shown());
    EXPECT_FLOAT_EQ(rig.TextX(), -200.0f);
    EXPECT_FLOAT_EQ(rig.TextAlpha(), 0.0f);
    // One second in, the text has been in place since 0.75 s and won't leave before 1.75 s.
    rig.world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(rig.BeltAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(rig.TextX(), 0.0f);
    EXPECT_FLOAT_EQ(rig.TextAlpha(), 1.0f);
    // At 2 s the text is halfway through its half-second exit, while the belt is only about to
    // start fading.
    rig.world.StepSeconds(1.0);
    EXPECT_GT(rig.TextX(), 0.0f) << "leaving to the right";
    EXPECT_FLOAT_EQ(rig.BeltAlpha(), 1.0f) << "the belt waits for the text's delay";
    // 2.6 s is just past the end of the 2.5 s sequence.
    rig.world.StepSeconds(0.6);
    EXPECT_FALSE(rig.Shown());
}

TEST(MissionDescBeltEffect, StartingAgainCompletesTheOldRunBeforeShowingTheBelt) {
    BeltRig rig;
    rig.belt->StartAnim();
    rig.world.StepSeconds(1.0);
    // Completing the old run switches the belt off, so that has to happen before the new run
    // switches it on. In the other order the belt would vanish at once.
    rig.belt->StartAnim();
    EXPECT_TRUE(rig.Shown()) << "the old run's end no longer hides the new one";
    rig.world.StepSeconds(1.0);
    EXPECT_TRUE(rig.Shown());
    // One second into the new run the text is fully shown. The old run, had it gone on, would be
    // at 2 s with its text half faded.
    EXPECT_FLOAT_EQ(rig.TextAlpha(), 1.0f);
}

TEST(MissionDescBeltEffect, WithoutAutoHideTheBeltStays) {
    BeltRig rig;
    rig.belt->autoHide = false;
    // Only the way in remains: the text's delay of 0.25 s plus its 0.5 s. The belt itself is done
    // at 0.5 s.
    EXPECT_FLOAT_EQ(rig.belt->StartAnim().Duration(), 0.75f);
    // Well past 2.5 s, when a belt that hides itself would be gone.
    rig.world.StepSeconds(3.0);
    EXPECT_TRUE(rig.Shown());
}

// ---- Step-energy bar ----

struct EnergyRig {
    Engine::Testing::HeadlessWorld world;
    Shared::BoolVariable enabled, hidden;
    Shared::IntVariable curr, max;
    Brasko::Data::ShakeTweenConfig shakes[3];
    Brasko::Data::EasePairTweenConfig show;
    PlayerEnergyHandler* bar = nullptr;

    // Sets up a bar that starts full, with `steps` as both current and maximum energy. Zero steps
    // also leaves the enabled flag false, as on a level without a step limit.
    explicit EnergyRig(int steps) {
        show.duration = 0.2f;
        auto* root = UiObject("Energy");
        auto* holder = UiObject("Holder", root);
        auto* handler = root->AddComponent<PlayerEnergyHandler>();
        // Kept disabled until the references and first values are set, since enabling is what
        // makes the bar take them up.
        handler->SetEnabled(false);
        handler->holderGroup = holder->AddComponent<Engine::UI::CanvasGroup>();
        handler->energyText = UiObject("Count", holder)->AddComponent<Engine::UI::Label>();
        auto* slider = UiObject("Slider", holder);
        handler->energySlider = slider->AddComponent<Engine::UI::Slider>();
        handler->energyBarImg = UiObject("Fill", slider)->AddComponent<Engine::UI::Image>();
        handler->holderShowConfig = &show;
        for (auto& s : shakes)
            handler->shakeConfigs.push_back(&s);
        handler->isEnergyEnabled = &enabled;
        handler->isUIHidden = &hidden;
        handler->currEnergy = &curr;
        handler->maxEnergy = &max;
        bar = handler;
        max.SetValue(steps);
        curr.SetValue(steps);
        enabled.SetValue(steps != 0);
        handler->SetEnabled(true);
        // Longer than the 0.2 s fade, so tests begin with the bar at rest.
        world.StepSeconds(0.5);
    }
    std::string Number() const { return bar->energyText->Text(); }
    float Share() const { return bar->energySlider->Value(); }
    Engine::Color Fill() const { return bar->energyBarImg->GetColor(); }
    bool Shown() const { return bar->holderGroup->GetGameObject()->ActiveSelf(); }
    // The shake moves the number itself, so its local position shows whether one is running.
    Engine::Vector3 TextAt() const { return bar->energyText->GetTransform()->LocalPosition(); }
};

// A ratio right on a threshold belongs to the lower band: 6 of 10 is 0.6 and gives band 1, 3 of 10
// is 0.3 and gives band 2. More energy than the maximum, 12 of 10, stays in band 0.
TEST(PlayerEnergyHandler, TheFillTakesTheColourOfItsBand) {
    struct Case {
        int curr, max, band;
    } const cases[] = {{10, 10, 0}, {7, 10, 0}, {6, 10, 1}, {5, 10, 1}, {3, 10, 2}, {0, 10, 2}, {12, 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.curr) + " of " + std::to_string(c.max));
        EXPECT_EQ(PlayerEnergyHandler::Band(PlayerEnergyHandler::Ratio(c.curr, c.max), {0.3f, 0.6f}), c.band);
        EnergyRig rig(c.max);
        rig.curr.SetValue(c.curr);
        // A drop in energy shows only after a delay, so the colour is read once that has passed.
        rig.world.StepSeconds(0.5);
        EXPECT_EQ(rig.Fill(), rig.bar->colors[static_cast<std::size_t>(c.band)]);
    }
}

TEST(PlayerEnergyHandler, ASpentStepShowsLaterWithAShakeAndAnUndoShowsAtOnceWithout) {
    EnergyRig rig(10);
    ASSERT_EQ(rig.Number(), "10");
    rig.curr.SetValue(9);
    // The drop is still held back at 0.25 s and has shown by 0.35 s.
    rig.world.StepSeconds(0.25);
    EXPECT_EQ(rig.Number(), "10") << "the bar follows the cat's step";
    rig.world.StepSeconds(0.1);
    EXPECT_EQ(rig.Number(), "9");
    EXPECT_FLOAT_EQ(rig.Share(), 0.9f);
    rig.world.StepFrames(2);
    // The squared distance from the origin catches a shift along x or y in either direction.
    EXPECT_NE(rig.TextAt().x * rig.TextAt().x + rig.TextAt().y * rig.TextAt().y, 0.0f) << "the number shakes";
    // Lets the shake run out, so that `rest` is a still position to compare the undo with.
    rig.world.StepSeconds(1.5);
    const Engine::Vector3 rest = rig.TextAt();
    rig.curr.SetValue(10);
    // No time is stepped between setting the value and reading the number, so the rise must show
    // within the call itself.
    EXPECT_EQ(rig.Number(), "10") << "an undo shows at once";
    rig.world.StepFrames(3);
    EXPECT_EQ(rig.TextAt().x, rest.x) << "without a shake";
}

TEST(PlayerEnergyHandler, WithoutAMaximumTheBarStaysHiddenAndShowsNoNaN) {
    EnergyRig rig(0);
    // Both flags now ask for the bar to show, so the zero maximum alone has to keep it hidden.
    rig.enabled.SetValue(true);
    rig.hidden.SetValue(false);
    rig.world.StepSeconds(0.5);
    EXPECT_FALSE(rig.Shown());
    EXPECT_FALSE(std::isnan(rig.Share()));
    // A zero maximum gives 0 instead of a division, which for 0 of 0 would be NaN and end up in
    // the slider.
    EXPECT_FLOAT_EQ(PlayerEnergyHandler::Ratio(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(PlayerEnergyHandler::Ratio(5, 0), 0.0f);
}

TEST(PlayerEnergyHandler, HidingTheInterfaceFadesTheBarOutAndSwitchesItOff) {
    EnergyRig rig(10);
    ASSERT_TRUE(rig.Shown());
    rig.hidden.SetValue(true);
    // Halfway through the 0.2 s fade. The object switches off only when the fade has ended, which
    // the next step to 0.3 s passes.
    rig.world.StepSeconds(0.1);
    EXPECT_TRUE(rig.Shown()) << "fading";
    rig.world.StepSeconds(0.2);
    EXPECT_FALSE(rig.Shown());
    rig.hidden.SetValue(false);
    // Read without stepping, because the object has to be on before its fade can be seen.
    EXPECT_TRUE(rig.Shown()) << "showing switches it on as the fade starts";
}

// ---- Custom goal ----

TEST(CustomGoal, OnAClearedLevelItIsHiddenFromTheStartWhateverItsStartOrder) {
    struct Case {
        const char* name;
        bool cleared, hide;
    } const cases[] = {{"a cleared level", true, true}, {"an uncleared level", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaybackTesting::PuzzleRun r;
        auto* level = r.MakeLevel(PlaybackTesting::Board({"# # # # # # # # # #", "# # # # # # # # # #",
                                                          "# # # # # # # # # #", "_P _ _G # # # # # # #"}),
                                  10);
        // The table holds this one level, which is also the first, so the scene opens on it.
        r.w.StartSaves([&] {
            r.w.level->levelTable = r.w.Table({level});
            r.w.level->levelDataFirst = level;
        });
        // The clear is recorded before the scene loads, so the goal has to learn of it from the
        // stored progress and not from an event during play.
        if (c.cleared)
            r.w.level->OnClearLevel(level, {});
        // Woken before the scene, so it starts before the level controller has read the progress.
        auto* goal = Engine::GameObject::Create("Goal")->AddComponent<CustomGoal>();
        ASSERT_NE(r.w.world.LoadSceneNow("Puzzle", Engine::LoadSceneMode::Additive), nullptr);
        r.w.world.StepFrames(3);
        EXPECT_EQ(goal->GetGameObject()->ActiveSelf(), !c.hide);
        // The missing warning shows that the goal did find the controller, so on the uncleared
        // level it stays visible for the right reason.
        EXPECT_FALSE(r.w.world.Logged("No playback handler found!"));
    }
}

TEST(CustomGoal, WithoutALevelControllerItWarnsAndStaysVisible) {
    Engine::Testing::HeadlessWorld world;
    auto* goal = Engine::GameObject::Create("Goal")->AddComponent<CustomGoal>();
    // Enough frames for the goal to start and look for the controller in a world that has none.
    world.StepFrames(2);
    EXPECT_TRUE(world.Logged("No playback handler found!"));
    EXPECT_TRUE(goal->GetGameObject()->ActiveSelf());
}

// ---- Tip dialogues ----

TEST(DeathDialogueTip, TheFirstDeathAndTheThirdDeathOrResetEachBringTheirTipOnce) {
    struct Case {
        const char* name;
        int deaths, resets;
        bool first, third;
    } const cases[] = {
        {"no death", 0, 0, false, false},    {"the first death", 1, 0, true, false},
        {"two deaths", 2, 0, true, false},   {"the third death", 3, 0, true, true},
        {"three resets", 0, 3, false, true}, {"two resets and two deaths", 2, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, since a tip that has been shown is remembered and would spoil
        // the next case.
        HolderTesting::HolderTestWorld w;
        w.StartSaves();
        Tovrin::Module::Dialogue::Architecture::DialogueSO first, third;
        // The tutorial record finds a dialogue by its name, so both need distinct ones.
        first.SetName("Tip_First");
        third.SetName("Tip_Third");
        Shared::VoidEvent reset, reborn;
        auto* tip = Engine::GameObject::Create("Tips")->AddComponent<DeathDialogueTip>();
        // Disabled while the events are assigned, so that enabling it subscribes to the right
        // ones.
        tip->SetEnabled(false);
        tip->onReset = &reset;
        tip->onReborn = &reborn;
        tip->dialogueOnFirstDeath = &first;
        tip->dialogueThirdDeath = &third;
        tip->SetEnabled(true);
        for (int i = 0; i < c.deaths; ++i)
            reborn.Raise();
        for (int i = 0; i < c.resets; ++i)
            reset.Raise();
        // A tip counts as brought once the record has it disabled. Deaths and resets are counted
        // apart: two of each make four in total, yet the third-death tip stays away.
        EXPECT_EQ(w.tutorial->IsDisabled("Tip_First"), c.first);
        EXPECT_EQ(w.tutorial->IsDisabled("Tip_Third"), c.third);
    }
}

// ---- Switches ----

TEST(EnableObjectOnGameStart, PlayBeginningSwitchesTheListedObjectsOn) {
    Engine::Testing::HeadlessWorld world;
    Shared::VoidEvent start;
    auto* a = Engine::GameObject::Create("A");
    auto* b = Engine::GameObject::Create("B");
    // Both begin switched off, so only the event can account for them being on.
    a->SetActive(false);
    b->SetActive(false);
    auto* on = Engine::GameObject::Create("On")->AddComponent<EnableObjectOnGameStart>();
    on->SetEnabled(false);
    on->onGameStart = &start;
    on->objectsToEnable = {a, b};
    on->SetEnabled(true);
    start.Raise();
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
}

TEST(ShowHideEntity, TheTargetShowsExactlyWhileTheFlagIsFalseStartingFromItsInitialValue) {
    for (bool init : {false, true}) {
        SCOPED_TRACE(init);
        Engine::Testing::HeadlessWorld world;
        Shared::BoolVariable flag;
        // The flag starts opposite to the initial value, so the first check proves that enabling
        // the switch overwrites it.
        flag.SetValue(!init);
        auto* target = Engine::GameObject::Create("Target");
        auto* sw = Engine::GameObject::Create("Switch")->AddComponent<ShowHideEntity>();
        sw->SetEnabled(false);
        sw->hideVar = &flag;
        sw->target = target;
        sw->initValue = init;
        sw->SetEnabled(true);
        EXPECT_EQ(flag.Value(), init);
        EXPECT_EQ(target->ActiveSelf(), !init);
        // After the start the target follows each change at once, with no frame stepped.
        flag.SetValue(!init);
        EXPECT_EQ(target->ActiveSelf(), init);
    }
}

} // namespace
