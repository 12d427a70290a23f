// The settings popup's rows: each loads its value before it shows and writes the player's choice back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Runtime/Module.UI.Toggle/ToggleBtnGroup.h"
#include "game/Scripts/Module.UI.Popup/Setting/Base/IOptionModifier.h"
#include "game/Scripts/Module.UI.Popup/Setting/Base/OptionModule.h"
#include "game/Scripts/Module.UI.Popup/Setting/OptionModifier_Control.h"
#include "game/Scripts/Module.UI.Popup/Setting/OptionModifier_FullscreenSwitch.h"
#include "game/Scripts/Module.UI.Popup/Setting/OptionModifier_Locale.h"
#include "game/Scripts/Module.UI.Popup/Setting/OptionModifier_Resolution.h"
#include "game/Scripts/Module.UI.Popup/Setting/OptionModifier_Slider.h"
#include "game/Scripts/Module.UI/FocusableToggle.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Screen.h"
#include "platform/shared/Variable.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"

using namespace UiTesting;
using Tovrin::Module::UI::FocusableToggle;
using Tovrin::Module::UI::Popup::Data::PlatformFlag;
using namespace Tovrin::Module::UI::Popup::Setting;

namespace {

// Counts the loads a row asks of it.
class ProbeModifier : public Behaviour, public Base::IOptionModifier {
public:
    int loads = 0;
    // Starts as true, so the test's expectation of false can only be met by a load that ran while
    // the row was inactive.
    bool activeWhenLoaded = true;
    void OnPreEnable() override {
        ++loads;
        // Reads the object's own active flag at the moment of loading, which is how the order of
        // loading and showing becomes visible to the test.
        activeWhenLoaded = GetGameObject()->ActiveSelf();
    }
};

} // namespace

// Has to stand at global scope, which is why the unnamed namespace closes before it and opens
// again after it.
ENGINE_REGISTER_AS(ProbeModifier, "SettingRowsTests_ProbeModifier");

namespace {

// Supplies button groups for rows that offer a choice. A test builds the group, hands it to a
// modifier, calls OnPreEnable to load, and then reads the group's CurrIndex or calls OnToggle as a
// click would.
class SettingRows : public UiTest {
protected:
    /// A group of `count` radio buttons under a new row object.
    Brasko::Module::UI::Toggle::ToggleBtnGroup* Group(GameObject* row, int count) {
        // The group gathers its buttons when it wakes: they are there first.
        auto* go = GameObject::Create("Group", row);
        go->SetActive(false);
        go->AddComponent<RectTransform>();
        auto* group = go->AddComponent<Brasko::Module::UI::Toggle::ToggleBtnGroup>();
        group->initOnStart = false;
        for (int i = 0; i < count; ++i) {
            // Buttons are 90 wide and 100 apart, which leaves a gap of 10, so neighbours never
            // overlap.
            Image* image = ImageAt("Choice" + std::to_string(i), {100.0f + 100 * i, 100}, {90, 40});
            // The image is created outside the group, so it must be moved under it before the
            // group wakes and gathers its children.
            image->GetGameObject()->GetTransform()->SetParent(go->GetTransform());
            auto* toggle = image->GetGameObject()->AddComponent<FocusableToggle>();
            // Ids run from 0 to count - 1 and equal the button's position, the same numbers that
            // CurrIndex returns in the tests.
            toggle->id = i;
            toggle->bgImg = image;
        }
        go->SetActive(true);
        return group;
    }
};

TEST_F(SettingRows, ARowShowsAndLoadsOnlyOnThePlatformsOfItsMask) {
    struct Case {
        const char* name;
        PlatformFlag mask;
        bool shown;
    };
    for (Case c :
         {Case{"desktop only", PlatformFlag::Windows | PlatformFlag::MacOS | PlatformFlag::Linux, false},
          Case{"this build's platform", PlatformFlag::Android, true},
          Case{"no platform", static_cast<PlatformFlag>(0), false}}) {
        auto* row = GameObject::Create(c.name);
        auto* module = row->AddComponent<Base::OptionModule>();
        // Two modifiers on one row show that Activate loads all of them and does not stop at the
        // first it finds.
        auto* first = row->AddComponent<ProbeModifier>();
        auto* second = row->AddComponent<ProbeModifier>();
        // The row starts in the opposite state to the expected one, so Activate must really switch
        // it. A row left alone would fail in all three cases.
        row->SetActive(!c.shown);
        module->activePlatform = c.mask;
        module->Activate(PlatformFlag::Android);
        EXPECT_EQ(row->ActiveSelf(), c.shown) << c.name;
        EXPECT_EQ(first->loads, c.shown ? 1 : 0) << c.name;
        EXPECT_EQ(second->loads, c.shown ? 1 : 0) << c.name << ": every modifier of the row";
        // Only a shown row has loaded; on a hidden one the probe still holds its initial true.
        if (c.shown)
            EXPECT_FALSE(first->activeWhenLoaded) << "loaded before the row shows";
    }
}

TEST_F(SettingRows, TheVolumeSliderClampsStoresAndShowsAWholeNumber) {
    struct Case {
        float given, stored;
        const char* shown;
    };
    auto volume = std::make_unique<Shared::FloatVariable>();
    auto* row = GameObject::Create("Music", canvasObject);
    // The row stays inactive until slider, variable and label are assigned and the volume is
    // stored, since activating it is what copies 0.5 to the slider and "50" to the label.
    row->SetActive(false);
    Image* track = ImageAt("Slider", {300, 300}, {200, 20});
    auto* slider = track->GetGameObject()->AddComponent<Slider>();
    auto* valueLabel = GameObject::Create("Value", row)->AddComponent<Label>();
    auto* modifier = row->AddComponent<OptionModifier_Slider>();
    modifier->slider = slider;
    modifier->variable = volume.get();
    modifier->valueLabel = valueLabel;
    volume->SetValue(0.5f);
    row->SetActive(true);
    EXPECT_EQ(slider->value, 0.5f) << "the stored volume shows when the row opens";
    EXPECT_EQ(valueLabel->Text(), "50");
    // Ties go to the even number: 12.5 shows 12, 37.5 shows 38.
    for (Case c : {Case{1.3f, 1.0f, "100"}, Case{-0.2f, 0.0f, "0"}, Case{0.125f, 0.125f, "12"},
                   Case{0.375f, 0.375f, "38"}}) {
        // Each value takes two ways in: through the slider, and then straight into OnChanged,
        // unclamped. Given 1.3, both must leave 1.0 in the variable and on the slider, so the
        // handler cannot rely on the slider having limited the value. 0.125 and 0.375 are exact in
        // binary, which makes their halves true ties.
        slider->SetValue(c.given);
        EXPECT_EQ(volume->Value(), c.stored) << c.given;
        EXPECT_EQ(valueLabel->Text(), c.shown) << c.given;
        modifier->OnChanged(c.given);
        EXPECT_EQ(volume->Value(), c.stored) << c.given;
        EXPECT_EQ(slider->value, c.stored) << c.given;
    }
}

TEST_F(SettingRows, TheLanguageRowSelectsTheCurrentLanguageOrTheFirstWhenItIsMissing) {
    // Without a localization singleton the current language is English (10).
    struct Case {
        const char* name;
        // Language ids in button order: the position of an id in this list is the index of its
        // button. With {23, 10}, id 10 sits at position 1, so button 1 is selected.
        std::vector<int> list;
        int index;
    };
    for (const Case& c : {Case{"English second", {23, 10}, 1}, Case{"English first", {10, 23}, 0},
                          Case{"English missing", {23}, 0}, Case{"empty list", {}, 0}}) {
        auto* row = GameObject::Create(c.name);
        auto* modifier = row->AddComponent<OptionModifier_Locale>();
        auto* group = Group(row, 2);
        modifier->group = group;
        modifier->langList = c.list;
        modifier->OnPreEnable();
        // The current language stays 10 even when the list lacks it. Only the selected index falls
        // back to 0, so opening the row does not change the language by itself.
        EXPECT_EQ(modifier->currLang, 10) << c.name;
        EXPECT_EQ(modifier->currIndex, c.index) << c.name;
        EXPECT_EQ(group->CurrIndex(), c.index) << c.name;
    }
}

TEST_F(SettingRows, TheControlRowShowsAndWritesTheControlMethod) {
    auto method = std::make_unique<Shared::IntVariable>();
    // The variable's value is used directly as the button index, so a stored 1 selects button 1
    // and toggling button 0 stores 0.
    method->SetValue(1);
    auto* row = GameObject::Create("Control");
    auto* modifier = row->AddComponent<OptionModifier_Control>();
    modifier->group = Group(row, 2);
    modifier->controlMethod = method.get();
    modifier->OnPreEnable();
    EXPECT_EQ(modifier->group.Get()->CurrIndex(), 1) << "swipes";
    modifier->OnToggle(0);
    EXPECT_EQ(method->Value(), 0) << "the on-screen pad";
}

TEST_F(SettingRows, TheScreenRowSwitchesBetweenTheLargestFullScreenModeAndAMaximizedWindow) {
    // The largest mode comes second, so taking the first of the list would give 1280 x 720 and
    // fail the size check.
    Screen::SetResolutionsOverride(std::vector<Resolution>{{1280, 720, 60}, {2560, 1440, 60}});
    auto* row = GameObject::Create("Screen");
    auto* modifier = row->AddComponent<OptionModifier_FullscreenSwitch>();
    modifier->group = Group(row, 2);
    modifier->OnPreEnable();
    EXPECT_EQ(modifier->group.Get()->CurrIndex(), 1) << "windowed";
    modifier->OnToggle(0);
    EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(Screen::Size(), (Vector2Int{2560, 1440}));
    // Loading again must read the mode from the screen, not from the earlier selection: the index
    // goes from 1 to 0 after the switch.
    modifier->OnPreEnable();
    EXPECT_EQ(modifier->group.Get()->CurrIndex(), 0) << "full screen";
    modifier->OnToggle(1);
    EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::MaximizedWindow);
}

TEST_F(SettingRows, TheResolutionRowListsEachAllowedSizeOnceLargestFirstAndAppliesTheChoice) {
    // Four modes shrink to two entries: 1280 x 1024 has a ratio of 1.25 and is dropped against
    // 16:9, about 1.78, and the two 1920 x 1080 modes merge into one.
    Screen::SetResolutionsOverride(
        std::vector<Resolution>{{1280, 720, 60}, {1280, 1024, 60}, {1920, 1080, 60}, {1920, 1080, 144}});
    // The smaller size is current, so the expected selection is entry 1 and cannot be confused
    // with a dropdown resting at 0.
    Screen::SetSize({1280, 720});
    auto* row = GameObject::Create("Resolution", canvasObject);
    row->SetActive(false);
    Image* body = ImageAt("Dropdown", {300, 300}, {200, 40});
    auto* dropdown = body->GetGameObject()->AddComponent<Dropdown>();
    auto* modifier = row->AddComponent<OptionModifier_Resolution>();
    modifier->resolutionDropdown = dropdown;
    modifier->ratioEnabled = {{16, 9}};
    // The list is filled before the row is activated, in the order OptionModule uses: load first,
    // then show.
    modifier->OnPreEnable();
    row->SetActive(true);
    ASSERT_EQ(dropdown->Options().size(), 2u);
    EXPECT_EQ(dropdown->Options()[0].text, "1920 x 1080");
    EXPECT_EQ(dropdown->Options()[1].text, "1280 x 720");
    EXPECT_EQ(dropdown->Value(), 1) << "the current size is selected";
    // _resolutions runs parallel to the dropdown's entries. For equal sizes the higher refresh
    // rate wins, so 144 is kept although 60 is listed first.
    EXPECT_EQ(modifier->_resolutions[0].refreshRate, 144) << "the first of each size, largest first";
    dropdown->SetValue(0);
    EXPECT_EQ(Screen::Size(), (Vector2Int{1920, 1080}));
    EXPECT_EQ(Screen::GetFullScreenMode(), FullScreenMode::ExclusiveFullScreen);
    // Hidden, the row stops listening: a change made elsewhere applies nothing.
    row->SetActive(false);
    dropdown->SetValue(1);
    EXPECT_EQ(Screen::Size(), (Vector2Int{1920, 1080}));
}

// The comparison is tight: 1366 x 768 gives about 1.7786 against 1.7778 for 16:9 and is still
// refused, while 1280 / 800 = 1.6 matches 16:10. A height of 0 has no ratio and must answer false.
TEST(OptionModifier_Resolution, ChecksAShapeAgainstARatio) {
    struct Case {
        Resolution r;
        Vector2 ratio;
        bool fits;
    };
    for (Case c : {Case{{1920, 1080}, {16, 9}, true}, Case{{1280, 800}, {16, 10}, true},
                   Case{{1280, 800}, {16, 9}, false}, Case{{1366, 768}, {16, 9}, false},
                   Case{{1024, 0}, {4, 3}, false}})
        EXPECT_EQ(OptionModifier_Resolution::CheckRatio(c.r, c.ratio), c.fits)
            << c.r.width << "x" << c.r.height;
}

} // namespace
