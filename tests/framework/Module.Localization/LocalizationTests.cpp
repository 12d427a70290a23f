/*
 * Checks how the localization picks a language, how labels follow it and how composite formats are
 * filled. A Rig holds an English and a Korean table, the language variable and a headless world.
 * MakeSingleton wires tables and variable together but leaves Init to the test, so labels and
 * listeners can be set up on either side of the first language choice. From then on ChangeLanguage
 * drives the updates, and the tests read the outcome from the label's text, font and material.
 */
#include "framework/Runtime/Module.Localization/Architecture/LocaleSO.h"
#include "framework/Runtime/Module.Localization/Helper/Formatter/CompositeFormat.h"
#include "framework/Runtime/Module.Localization/Helper/Formatter/LocalizedFormatter_String.h"
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "framework/Runtime/Module.Localization/Helper/SimpleLocaleChanger.h"
#include "framework/Runtime/Module.Localization/LocalizationSingleton.h"

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Material.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/Label.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace Brasko::Module::Localization;
using Architecture::ILocaleChangedEventListener;
using Architecture::LocaleFontData;
using Architecture::LocaleSO;
using Engine::SystemLanguage;
using Helper::LocalizedLabel;
using Helper::Formatter::CompositeFormat;
using Helper::Formatter::LocalizedFormatter_String;

namespace {

constexpr int English = 10;
constexpr int Korean = 23;

// The font is kept as a plain pointer, so the caller must keep it alive as long as the table. The
// table sits on the heap, so its address stays valid for the singleton when the unique_ptr moves.
std::unique_ptr<LocaleSO> MakeLocale(SystemLanguage language,
                                     std::vector<std::pair<std::string, std::string>> texts,
                                     const Engine::UI::FontAsset* font = nullptr) {
    auto locale = std::make_unique<LocaleSO>();
    locale->Language = language;
    locale->FontData.FontAsset = font;
    for (auto& [key, text] : texts)
        locale->TextDict.Set(key, text);
    return locale;
}

// Assets outlive worlds, so the tables, fonts and the language variable come before the world.
class Rig {
public:
    Rig() {
        language.SetName("Language");
        // 43 has no table in this rig, so it can play the part of a variable that no choice has
        // reached yet.
        language.SetInitialValue(43);
        fontEn.SetName("Latin");
        fontKo.SetName("Hangul");
        outline.SetName("Outline");
        en = MakeLocale(
            SystemLanguage::English,
            {{"Title", "Cats"}, {"Score", "{0}/{1}"}, {"Broken", "{0}/{2}"}, {"Escaped", "{{0}} is {0}"}},
            &fontEn);
        // Korean has no "Broken" or "Escaped" text, so tests of those keys stay in English.
        ko = MakeLocale(SystemLanguage::Korean, {{"Title", "고양이"}, {"Score", "{0} / {1}"}}, &fontKo);
        // Only the Korean font data lists a material, at index 0. That lets a test tell a material
        // set by a language change from one that was there before.
        ko->FontData.fontMaterials = {&outline};
        world = std::make_unique<Engine::Testing::HeadlessWorld>();
    }
    // The device language is static and would leak into the next test.
    ~Rig() { Engine::Application::SetDeviceLanguage(SystemLanguage::English); }

    // The order of locales matters: the first entry is the last resort when neither the stored nor
    // the device language has a table. Init is not called here.
    LocalizationSingleton* MakeSingleton(std::vector<const LocaleSO*> locales) {
        auto* go = Engine::GameObject::Create("Localization");
        singleton = go->AddComponent<LocalizationSingleton>();
        singleton->locales = std::move(locales);
        singleton->currLangId = &language;
        return singleton;
    }
    LocalizedLabel* MakeLabel(const std::string& key, Engine::GameObject* parent = nullptr,
                              std::optional<std::vector<std::string>> args = std::nullopt) {
        auto* go = Engine::GameObject::Create("Label_" + key, parent);
        go->AddComponent<Engine::UI::Label>();
        if (args)
            go->AddComponent<LocalizedFormatter_String>()->args = *args;
        // The key comes from scene data before the label wakes; here it is set before the component is added.
        go->SetActive(false);
        auto* label = go->AddComponent<LocalizedLabel>();
        label->key = key;
        // Passing args at all turns the formatter on, even with an empty list. Leaving them out
        // adds no formatter component.
        label->useFormatter = args.has_value();
        go->SetActive(true);
        return label;
    }
    std::string TextOf(LocalizedLabel* label) { return label->Label()->Text(); }

    Shared::IntVariable language;
    Engine::UI::FontAsset fontEn, fontKo;
    Engine::Material outline;
    std::unique_ptr<LocaleSO> en, ko;
    // Members are destroyed in reverse order, so the world and the objects in it go before the
    // tables, fonts and variable they point to. Keep it declared below them.
    std::unique_ptr<Engine::Testing::HeadlessWorld> world;
    LocalizationSingleton* singleton = nullptr;
};

TEST(LocalizationStartup, ChoosesTheStoredThenTheDeviceLanguageThenTheFirstTable) {
    struct Case {
        const char* name;
        SystemLanguage device;
        int stored;         // 43: nothing stored yet
        const char* tables; // e: English, k: Korean, in list order
        int expected;
    };
    // For example, with Korean on the device, 43 stored and only "e" as tables, neither 43 nor 23
    // has a table, so the first entry gives 10. With Korean stored and the same tables, 23 is
    // passed over and the English device again leads to 10.
    for (const Case& c : {
             Case{"device language with a table", SystemLanguage::Korean, 43, "ek", Korean},
             Case{"device language without a table", SystemLanguage::Korean, 43, "e", English},
             Case{"the first table is the fallback", SystemLanguage::English, 43, "k", Korean},
             Case{"stored language wins", SystemLanguage::Korean, English, "ek", English},
             Case{"stored language without a table", SystemLanguage::English, Korean, "e", English},
         }) {
        Rig rig;
        Engine::Application::SetDeviceLanguage(c.device);
        rig.language.SetValue(c.stored);
        std::vector<const LocaleSO*> locales;
        for (const char* t = c.tables; *t; ++t)
            locales.push_back(*t == 'k' ? rig.ko.get() : rig.en.get());
        // The label exists before Init, so its text and font show that Init itself refreshes
        // labels already in the world.
        auto* label = rig.MakeLabel("Title");
        rig.MakeSingleton(locales)->Init();
        EXPECT_EQ(rig.language.Value(), c.expected) << c.name;
        EXPECT_EQ(rig.singleton->CurrLang(), c.expected) << c.name;
        EXPECT_EQ(rig.TextOf(label), c.expected == Korean ? "고양이" : "Cats") << c.name;
        EXPECT_EQ(label->Label()->Font(), c.expected == Korean ? &rig.fontKo : &rig.fontEn) << c.name;
    }
}

TEST(LocalizationStartup, FirstRunChoiceIsAVariableChangeForThePreferences) {
    Rig rig;
    Engine::Application::SetDeviceLanguage(SystemLanguage::Korean);
    std::vector<std::pair<int, int>> changes;
    // The listener is in place before Init, so it hears the first choice. It gets the new value
    // first and the previous one second, hence the pair (23, 43).
    auto sub =
        rig.language.AddListener([&](int value, int previous) { changes.emplace_back(value, previous); });
    rig.MakeSingleton({rig.en.get(), rig.ko.get()})->Init();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(Korean, 43));
}

TEST(LocalizationLanguage, ChangingToTheCurrentOrAMissingLanguageDoesNothing) {
    Rig rig;
    rig.MakeSingleton({rig.en.get(), rig.ko.get()})->Init();
    auto* label = rig.MakeLabel("Title");
    // A marker that no table contains: a refresh would put "Cats" back, so an unchanged marker
    // proves that none took place.
    label->Label()->SetText("touched");
    int changes = 0;
    auto sub = rig.language.AddListener([&](int, int) { ++changes; });
    // 10 is already current; 30 and 43 have no table. None of them may touch the variable either.
    for (int language : {English, 30, 43}) {
        rig.singleton->ChangeLanguage(language);
        EXPECT_EQ(rig.TextOf(label), "touched") << "no refresh for " << language;
    }
    EXPECT_EQ(changes, 0);
    // A valid change afterwards shows that the ignored calls left the singleton and its listener
    // working.
    rig.singleton->ChangeLanguage(Korean);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(rig.TextOf(label), "고양이");
    EXPECT_EQ(label->Label()->FontSharedMaterial(), &rig.outline) << "material 0 of the Korean font data";
}

TEST(LocalizationLanguage, SimpleLocaleChangerSwitchesToKoreanByDefault) {
    Rig rig;
    rig.MakeSingleton({rig.en.get(), rig.ko.get()})->Init();
    auto* label = rig.MakeLabel("Title");
    auto* changer = Engine::GameObject::Create("Changer")->AddComponent<Helper::SimpleLocaleChanger>();
    changer->ChangeLanguage();
    EXPECT_EQ(rig.singleton->CurrLang(), Korean);
    EXPECT_EQ(rig.TextOf(label), "고양이");
}

TEST(LocalizedLabelTest, MissingTextsShowNullString) {
    struct Case {
        const char* name;
        std::string key;
        bool withSingleton;
    };
    // Three ways to have no text: no key, a key the table lacks, and nobody to ask. The last uses
    // a key that does exist, so only the absent singleton can be the cause.
    for (const Case& c : {Case{"empty key", "", true}, Case{"key not in the table", "Nope", true},
                          Case{"no singleton", "Title", false}}) {
        Rig rig;
        if (c.withSingleton)
            rig.MakeSingleton({rig.en.get()})->Init();
        auto* label = rig.MakeLabel(c.key);
        EXPECT_EQ(rig.TextOf(label), "@null@") << c.name;
        EXPECT_EQ(label->Reload(), "@null@") << c.name;
    }
}

TEST(LocalizedLabelTest, FormatterFillsThePlacesAndChangeKeyReturnsTheShownText) {
    Rig rig;
    rig.MakeSingleton({rig.en.get(), rig.ko.get()})->Init();
    auto* label = rig.MakeLabel("Score", nullptr, std::vector<std::string>{"3", "5"});
    EXPECT_EQ(rig.TextOf(label), "3/5");
    // In "{{0}} is {0}" the doubled braces become a literal "{0}" and the single place takes the
    // first argument, 3. The second argument goes unused, which is no error.
    EXPECT_EQ(label->ChangeKey("Escaped"), "{0} is 3");
    EXPECT_EQ(rig.TextOf(label), "{0} is 3");
    EXPECT_EQ(label->ChangeKey("Score"), "3/5");
    EXPECT_EQ(label->ChangeKey(""), "@null@") << "NullString goes through the formatter unchanged";
}

TEST(LocalizedLabelTest, ABrokenFormatShowsTheTextUnformattedWithOneWarningNamingTheKey) {
    struct Case {
        const char* text;
    };
    // The first format is well formed but asks for a third argument when two are given. The others
    // break the syntax: an unclosed or stray brace, an index that is not a plain number, a width
    // that is not a number, and an empty place.
    for (Case c :
         {Case{"{0}/{2}"}, Case{"{0"}, Case{"0}"}, Case{"{a}"}, Case{"{-1}"}, Case{"{0,x}"}, Case{"{}"}}) {
        Rig rig;
        rig.en->TextDict.Set("Broken", c.text);
        rig.MakeSingleton({rig.en.get()});
        auto* label = rig.MakeLabel("Broken", nullptr, std::vector<std::string>{"3", "5"});
        // Clearing after the label is made and before Init leaves only the warnings of Init's own
        // update to be counted.
        rig.world->ClearLog();
        EXPECT_NO_THROW(rig.singleton->Init()) << c.text;
        EXPECT_EQ(rig.TextOf(label), c.text);
        int warnings = 0;
        // The comparison adds 1 for a warning that has the key in quotes and 0 for other lines.
        for (const auto& line : rig.world->LogLines())
            warnings +=
                line.level == Engine::LogLevel::Warning && line.text.find("\"Broken\"") != std::string::npos;
        // The label's object carries three behaviours (label, formatter, localized label): three updates.
        EXPECT_EQ(warnings, 3) << c.text << ": one warning per update";
        EXPECT_TRUE(rig.world->Errors().empty()) << c.text;
    }
}

TEST(LocalizedLabelTest, ALabelOnAnInactiveObjectCatchesUpWhenActivated) {
    Rig rig;
    rig.MakeSingleton({rig.en.get(), rig.ko.get()});
    // Stores English before Init, so the starting language does not depend on the device.
    rig.language.SetValue(English);
    rig.singleton->Init();
    auto* panel = Engine::GameObject::Create("Panel");
    auto* label = rig.MakeLabel("Title", panel);
    EXPECT_EQ(rig.TextOf(label), "Cats");
    panel->SetActive(false);
    rig.singleton->ChangeLanguage(Korean);
    EXPECT_EQ(rig.TextOf(label), "Cats") << "inactive objects are not visited";
    // Activation alone must bring the label up to date, as no further language change follows.
    panel->SetActive(true);
    EXPECT_EQ(rig.TextOf(label), "고양이");
}

TEST(LocalizedLabelTest, AFontMaterialIndexOutsideTheListKeepsTheFontsDefault) {
    Rig rig;
    rig.MakeSingleton({rig.ko.get()})->Init();
    auto* label = rig.MakeLabel("Title");
    // The list holds one material, so index 0 is the valid one. Starting from the outline shows
    // that the bad index really clears the material instead of leaving the old one.
    EXPECT_EQ(label->Label()->FontSharedMaterial(), &rig.outline);
    // One past the end and one below the start: both give a null material, while the font is still
    // applied.
    for (int id : {1, -1}) {
        label->fontMaterialId = id;
        label->Reload();
        EXPECT_EQ(label->Label()->Font(), &rig.fontKo);
        EXPECT_EQ(label->Label()->FontSharedMaterial(), nullptr) << id;
    }
}

// Counts its updates; a second listener on one object must never hear from the localization.
class CountingListener : public Engine::Behaviour, public ILocaleChangedEventListener {
public:
    int updates = 0;
    std::string LocaleKey() const override { return "Title"; }
    bool IsEnabled() const override { return Enabled(); }
    void OnLocaleUpdated(const std::string&, const LocaleFontData*) override { ++updates; }
};

TEST(LocalizationUpdate, EachBehaviourOfAnObjectUpdatesItsFirstListenerOnce) {
    Rig rig;
    rig.MakeSingleton({rig.en.get(), rig.ko.get()})->Init();
    auto* go = Engine::GameObject::Create("Listeners");
    // The order of adding decides which listener counts as the first on the object.
    auto* first = go->AddComponent<CountingListener>();
    auto* second = go->AddComponent<CountingListener>();
    go->AddComponent<Engine::UI::Label>();
    // The update goes over behaviours, here two listeners and a label, and each one leads to the
    // first listener of its object. That makes three calls for the first and none for the second.
    rig.singleton->ChangeLanguage(Korean);
    EXPECT_EQ(first->updates, 3) << "three behaviours on the object";
    EXPECT_EQ(second->updates, 0);
    // Disabling the first does not promote the second: the lookup still finds the first and then
    // drops it.
    first->SetEnabled(false);
    rig.singleton->ChangeLanguage(English);
    EXPECT_EQ(first->updates, 3) << "a disabled first listener is skipped";
    EXPECT_EQ(second->updates, 0);
}

TEST(CompositeFormatTest, FillsPlacesAndReportsWhatItCannot) {
    struct Case {
        const char* format;
        std::optional<std::string> result;
    };
    const std::vector<std::string> args{"3", "5"};
    // "{{{0}}}" reads as a literal brace, the place and a literal brace, giving "{3}". A width of
    // 3 pads on the left and -3 on the right. ":D2" has no effect on string arguments. "{{0}"
    // fails because the doubled brace is literal, which leaves the closing one without a partner.
    for (const Case& c :
         {Case{"{0}/{1}", "3/5"}, Case{"{1}{0}{1}", "535"}, Case{"{{{0}}}", "{3}"},
          Case{"[{0,3}][{1,-3}]", "[  3][5  ]"}, Case{"{0:D2}", "3"}, Case{"plain", "plain"}, Case{"", ""},
          Case{"{2}", std::nullopt}, Case{"{0", std::nullopt}, Case{"}", std::nullopt},
          Case{"{ 0}", std::nullopt}, Case{"{0,5000}", std::nullopt}, Case{"{{0}", std::nullopt}}) {
        std::string error;
        EXPECT_EQ(CompositeFormat::TryFormat(c.format, args, error), c.result) << c.format;
        // The error text must be empty exactly when there is a result, so callers can rely on
        // either one.
        EXPECT_EQ(error.empty(), c.result.has_value()) << c.format << ": " << error;
    }
}

} // namespace
