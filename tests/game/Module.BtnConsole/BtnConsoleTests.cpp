// The bar of shortcut hints and the shortcut components: which hints show, when the bar shows, the margin
// it keeps in the safe area, and the gates and wait of a pressed shortcut.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "framework/Runtime/Module.UI.SafeArea/SafeAreaSingleton.h"
#include "framework/Runtime/Utility/CustomButton.h"
#include "game/Scripts/Module.BtnConsole/BtnConsoleSingleton.h"
#include "game/Scripts/Module.BtnConsole/Component/GuideObject.h"
#include "game/Scripts/Module.BtnConsole/Utility/ButtonShortcut.h"
#include "game/Scripts/Module.BtnConsole/Utility/ShortcutBinder.h"
#include "game/Scripts/Module.Input/SO_Shortcut.h"
#include "platform/data/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

using Brasko::Module::UI::SafeArea::SafeAreaSingleton;
using Tovrin::Module::BtnConsole::BtnConsoleSingleton;
using Tovrin::Module::BtnConsole::Component::GuideObject;
using Tovrin::Module::BtnConsole::Utility::ButtonShortcut;
using Tovrin::Module::BtnConsole::Utility::ShortcutBinder;
using Tovrin::Module::Input::SO_Shortcut;

namespace {

// The caller owns the result; the bar and the components get raw pointers to it. The text key
// follows from the priority: 3 gives "Key3". Without an action the shortcut can still be listed as
// a hint.
std::unique_ptr<SO_Shortcut> MakeShortcut(int priority, const std::string& action = "") {
    auto s = std::make_unique<SO_Shortcut>();
    s->Priority = priority;
    s->GuideTextKey = "Key" + std::to_string(priority);
    if (!action.empty())
        s->actionRef = {Engine::Assets::Load<Engine::InputActionAsset>("Input/Controls"), action};
    return s;
}

// A bar with four slots, a safe area, and the scheme variable, built in code.
class Bar : public ::testing::Test {
protected:
    void SetUp() override {
        scheme->SetValue("keyboard");
        area = Engine::GameObject::Create("SafeArea")->AddComponent<SafeAreaSingleton>();
        auto* go = Engine::GameObject::Create("Bar");
        // Kept inactive while its fields are filled in, so that the component wakes at
        // SetActive(true) below with its canvas, slots and variables in place.
        go->SetActive(false);
        bar = go->AddComponent<BtnConsoleSingleton>();
        auto* canvasGo = Engine::GameObject::Create("Canvas", go);
        canvasGo->AddComponent<Engine::UI::RectTransform>();
        bar->canvas = canvasGo->AddComponent<Engine::UI::Canvas>();
        auto* strip = Engine::GameObject::Create("Strip", canvasGo);
        bar->target = strip->AddComponent<Engine::UI::RectTransform>();
        bar->currControlScheme = scheme.get();
        bar->disableOptions = {hidden.get()};
        bar->height = 64;
        for (int i = 0; i < 4; ++i) {
            auto* slotGo = Engine::GameObject::Create("Slot" + std::to_string(i), strip);
            auto* slot = slotGo->AddComponent<GuideObject>();
            slot->currControlScheme = scheme.get();
            slot->icon = slotGo->AddComponent<Engine::UI::Image>();
            bar->guideObjectPool.emplace_back(slot);
        }
        go->SetActive(true);
        world.StepFrames(1);
        // Priority equals index, so shortcuts[3] is the hint of priority 3 and the tests can
        // address hints by priority.
        for (int p = 0; p < 8; ++p)
            shortcuts.push_back(MakeShortcut(p));
    }
    /// The priorities the bar's slots show, in slot order.
    std::vector<int> Shown() const {
        std::vector<int> out;
        // Asks for the slot's own active flag, which ignores its parents, so the answer stays the
        // same when the canvas above is hidden.
        for (auto& slot : bar->guideObjectPool)
            if (slot.Get()->currShortcut && slot.Get()->GetGameObject()->ActiveSelf())
                out.push_back(slot.Get()->currShortcut->Priority);
        return out;
    }
    bool MarginReserved() const { return area->customAreas.ContainsKey(BtnConsoleSingleton::AreaKey); }

    Engine::Testing::HeadlessWorld world;
    std::unique_ptr<Shared::StringVariable> scheme = std::make_unique<Shared::StringVariable>();
    std::unique_ptr<Shared::BoolVariable> hidden = std::make_unique<Shared::BoolVariable>();
    std::vector<std::unique_ptr<SO_Shortcut>> shortcuts;
    SafeAreaSingleton* area = nullptr;
    BtnConsoleSingleton* bar = nullptr;
};

TEST_F(Bar, ListsEachHintOnceByPriorityAndShowsOnlyTheHighestLayerWithHints) {
    struct Step {
        int layer, priority;
        bool enable;
        std::vector<int> shown;
    };
    // The steps build on each other. After the first four, layer 0 holds 1, 2 and 3; hint 7 on
    // layer 3 hides them without dropping them, so taking 7 away brings back {1, 2, 3}.
    const Step steps[] = {
        {0, 3, true, {3}},        {0, 1, true, {1, 3}},
        {0, 2, true, {1, 2, 3}},  {0, 2, true, {1, 2, 3}},  // the same hint again is listed once
        {-1, 4, true, {1, 2, 3}}, {5, 4, true, {1, 2, 3}},  // outside the five layers
        {3, 7, true, {7}},                                  // a higher layer replaces the lower ones
        {3, 7, false, {1, 2, 3}}, {0, 5, false, {1, 2, 3}}, // unlisting a hint that is not there
    };
    for (const Step& s : steps) {
        bar->ToggleGuide(s.layer, shortcuts[static_cast<std::size_t>(s.priority)].get(), s.enable);
        EXPECT_EQ(Shown(), s.shown) << "layer " << s.layer << " priority " << s.priority;
    }
    // Six on the top layer with four slots: the first four by priority.
    for (int p : {6, 5, 4, 3, 2, 1})
        bar->ToggleGuide(4, shortcuts[static_cast<std::size_t>(p)].get(), true);
    // They were added from 6 down to 1, so the order comes from sorting; 5 and 6 find no slot, and
    // the hints still listed on layer 0 stay out of sight.
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));
}

// The margin in the safe area changes at the moment the state does, while the strip slides between
// y 0, in view, and y -64, lower by the bar's height, and the canvas is switched off once it is
// out. Half a second is enough for a slide to finish.
TEST_F(Bar, HidesForTouchAndWhileADisableOptionIsSetAndKeepsItsMarginMeanwhile) {
    auto* canvasGo = bar->canvas.Get()->GetGameObject();
    auto* strip = bar->target.Get();
    EXPECT_FALSE(MarginReserved()) << "nothing listed, nothing shown";
    bar->ToggleGuide(0, shortcuts[1].get(), true);
    world.StepSeconds(0.5);
    EXPECT_TRUE(canvasGo->ActiveSelf());
    EXPECT_FLOAT_EQ(strip->AnchoredPosition().y, 0.0f);
    EXPECT_TRUE(MarginReserved());
    ASSERT_NE(area->customAreas.Find(BtnConsoleSingleton::AreaKey), nullptr);
    EXPECT_FLOAT_EQ(area->customAreas.Find(BtnConsoleSingleton::AreaKey)->down, 64.0f);

    scheme->SetValue("touch");
    EXPECT_EQ(Shown(), std::vector<int>{}) << "every slot cleared";
    EXPECT_FALSE(MarginReserved()) << "released at once, before the slide";
    EXPECT_TRUE(canvasGo->ActiveSelf()) << "the canvas goes at the end of the slide";
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(strip->AnchoredPosition().y, -64.0f);
    EXPECT_FALSE(canvasGo->ActiveSelf());

    // Leaving touch is enough to bring the bar back: the hint is still listed, so a slot fills
    // again without another ToggleGuide.
    scheme->SetValue("gamepad");
    EXPECT_TRUE(MarginReserved());
    world.StepSeconds(0.5);
    EXPECT_TRUE(canvasGo->ActiveSelf());
    EXPECT_FLOAT_EQ(strip->AnchoredPosition().y, 0.0f);
    EXPECT_EQ(Shown(), std::vector<int>{1});

    // Unlike touch, a disable option leaves the slots filled while the canvas goes, though the
    // margin is released at once here too.
    hidden->SetValue(true);
    EXPECT_FALSE(MarginReserved());
    world.StepSeconds(0.5);
    EXPECT_FALSE(canvasGo->ActiveSelf());
    EXPECT_EQ(Shown(), std::vector<int>{1}) << "still listed while hidden";
    hidden->SetValue(false);
    world.StepSeconds(0.5);
    EXPECT_TRUE(canvasGo->ActiveSelf());
}

// Start-up visits the bar from the initializer's wake, before the objects after the initializer have woken.
// The bar's margin must reach the safe area whichever of the two comes first, and nothing may stop start-up.
TEST(BtnConsoleStartUp, ReservesItsMarginWhetherTheSafeAreaWakesBeforeOrAfterStartUpVisits) {
    // This bar is given no canvas, strip or slots, so start-up and the margin must work without
    // them.
    const std::string bar = R"({"name": "Bar", "components": [{"$type": "BtnConsoleSingleton",
        "currControlScheme": {"asset": "Variables/ControlScheme"}, "height": 64}]})";
    const std::string area = R"({"name": "SafeArea", "components": [{"$type": "SafeAreaSingleton"}]})";
    const std::string init = R"({"name": "Init", "components": [{"$type": "ObjectInitializer",
        "loadScnAfterInit": false}]})";
    // Something has to be listed, since a bar with no hint reserves no margin.
    const std::string lister = R"({"name": "Lister", "components": [{"$type": "ButtonGuide", "layer": 0,
        "shortcut": {"asset": "Input/Shortcuts/Undo"}}]})";
    struct Case {
        const char* name;
        std::vector<std::string> objects;
    };
    // The order of the objects in the scene is what the cases vary. The last one puts the safe
    // area behind the initializer, so it has not woken yet when start-up visits the bar.
    for (const Case& c :
         {Case{"safe area first", {area, bar, lister, init}}, Case{"bar first", {bar, area, lister, init}},
          Case{"safe area after start-up", {bar, lister, init, area}}}) {
        Engine::Testing::HeadlessWorld world;
        std::string json = R"({"objects": [)";
        for (std::size_t i = 0; i < c.objects.size(); ++i)
            json += (i ? "," : "") + c.objects[i];
        json += "]}";
        // The same variable asset that the bar's JSON names, so setting it here reaches the bar.
        // It is set again for each case because the previous one ended on touch.
        auto* scheme = Engine::Assets::Load<Shared::StringVariable>("Variables/ControlScheme");
        scheme->SetValue("keyboard");
        ASSERT_NE(world.LoadSceneJson(json, c.name), nullptr) << c.name << ": " << world.Errors().front();
        world.StepFrames(3);
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(world.Errors().empty()) << c.name << ": " << world.Errors().front();
        SafeAreaSingleton* safe = nullptr;
        ASSERT_TRUE(SafeAreaSingleton::TryGetInstance(safe)) << c.name;
        EXPECT_TRUE(safe->customAreas.ContainsKey(BtnConsoleSingleton::AreaKey)) << c.name;
        scheme->SetValue("touch");
        // No frame runs in between: the release follows directly from the change of the variable.
        EXPECT_FALSE(safe->customAreas.ContainsKey(BtnConsoleSingleton::AreaKey)) << c.name;
    }
}

TEST(SO_Shortcut, GivesTheIconOfEachSchemeAndNoneForAnUnknownOne) {
    SO_Shortcut s;
    Engine::Sprite touch, keys, pad, handheld;
    s.iconTouch = &touch;
    s.iconKeyboard = &keys;
    s.iconXbox = &pad;
    s.iconNintendoSwitch = &handheld;
    struct Case {
        const char* scheme;
        const Engine::Sprite* icon;
    };
    // Icons are compared by address. "gamepad" is answered by iconXbox, and a name outside the
    // four, the empty one included, gives null and not a fallback icon.
    for (Case c : {Case{"touch", &touch}, Case{"keyboard", &keys}, Case{"gamepad", &pad},
                   Case{"switch", &handheld}, Case{"joystick", nullptr}, Case{"", nullptr}})
        EXPECT_EQ(s.GetIcon(c.scheme), c.icon) << c.scheme;
}

// All enable options must be true and no disable option may be, so empty lists let the press
// through. {true, false} blocks by its second entry on the enable side, and {false, true} does so
// on the disable side.
TEST(ButtonShortcut, APressPassingItsGatesClicksTheButtonInALaterFrame) {
    struct Case {
        const char* name;
        std::vector<bool> enable, disable;
        bool clicks;
    };
    for (const Case& c :
         {Case{"no gates", {}, {}, true}, Case{"an enable option false", {true, false}, {}, false},
          Case{"every enable option true", {true, true}, {}, true},
          Case{"a disable option true", {}, {false, true}, false}}) {
        Engine::Testing::HeadlessWorld world;
        auto shortcut = MakeShortcut(0, "UI/Undo");
        // Owns the gate variables. The component is given plain pointers to them, which stay valid
        // as this vector grows, since growth moves the owners and not the variables.
        std::vector<std::unique_ptr<Shared::BoolVariable>> flags;
        auto gate = [&](const std::vector<bool>& values) {
            std::vector<Shared::BoolVariable*> out;
            for (bool v : values) {
                flags.push_back(std::make_unique<Shared::BoolVariable>());
                flags.back()->SetValue(v);
                out.push_back(flags.back().get());
            }
            return out;
        };
        auto* go = Engine::GameObject::Create("Button");
        go->SetActive(false);
        auto* button = go->AddComponent<Brasko::Utility::CustomButton>();
        int clicks = 0;
        auto sub = button->onPointerClick.AddListener([&] { ++clicks; });
        auto* sc = go->AddComponent<ButtonShortcut>();
        sc->shortcut = shortcut.get();
        sc->enableOptions = gate(c.enable);
        sc->disableOptions = gate(c.disable);
        // Even a delay of 0 does not click in the frame of the press, as the first check below
        // shows.
        sc->frameDelay = 0;
        go->SetActive(true);
        world.StepFrames(1);
        // The event waits in the queue for the next step. Z reaches the shortcut through the
        // UI/Undo action of Input/Controls, so changing that binding breaks this test.
        Engine::InputSystem::QueueEvent(Engine::InputEvent::KeyDown(Engine::Key::Z));
        world.StepFrames(1);
        EXPECT_EQ(clicks, 0) << c.name << ": never in the frame of the press";
        world.StepFrames(2);
        Engine::InputSystem::QueueEvent(Engine::InputEvent::KeyUp(Engine::Key::Z));
        world.StepFrames(1);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.name;
    }
}

TEST(ShortcutBinder, RunsItsCallbacksAfterThePressAndNotOnceDisabled) {
    Engine::Testing::HeadlessWorld world;
    auto shortcut = MakeShortcut(0, "UI/Reset");
    auto* go = Engine::GameObject::Create("Binder");
    go->SetActive(false);
    auto* binder = go->AddComponent<ShortcutBinder>();
    binder->shortcut = shortcut.get();
    // Counted in milliseconds, in spite of the name.
    binder->frameDelay = 50;
    int runs = 0;
    auto sub = binder->onPerform.AddListener([&] { ++runs; });
    go->SetActive(true);
    world.StepFrames(1);
    // One press takes a frame plus 20 ms, which has to stay under the 50 ms wait for the first
    // check to find the callback still pending.
    auto press = [&] {
        Engine::InputSystem::QueueEvent(Engine::InputEvent::KeyDown(Engine::Key::R));
        world.StepFrames(1);
        Engine::InputSystem::QueueEvent(Engine::InputEvent::KeyUp(Engine::Key::R));
        world.StepSeconds(0.02);
    };
    press();
    EXPECT_EQ(runs, 0) << "waits its 50 ms";
    world.StepSeconds(0.1);
    EXPECT_EQ(runs, 1);
    // The second press gets the same time to run as the first, so an unchanged count means the
    // disabled binder ignored it.
    go->SetActive(false);
    press();
    world.StepSeconds(0.1);
    EXPECT_EQ(runs, 1);
}

} // namespace
