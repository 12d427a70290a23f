/*
 * Checks how the build platform, Android here, selects values and objects: through flag-keyed
 * tables, a canvas scale, a toggle and, separately, label arguments chosen by the control scheme.
 * The components under test are mostly added to an inactive object, given their fields and then
 * activated, because activation is when they read those fields. The platform itself comes from
 * PlatformSingleton, which the scale and toggle components consult.
 */
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "game/Scripts/Module.Platform/Extension/SerializedDictionaryPlatformExtension.h"
#include "game/Scripts/Module.Platform/PlatformSingleton.h"
#include "game/Scripts/Module.Platform/Utility/ChangeCanvasScaleByPlatform.h"
#include "game/Scripts/Module.Platform/Utility/LocalizedFormatter_ControlScheme.h"
#include "game/Scripts/Module.Platform/Utility/PlatformToggle.h"
#include "platform/engine/GameObject.h"
#include "platform/shared/Variable.h"
#include "platform/ui/Label.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <memory>

using Tovrin::Module::Platform::PlatformSingleton;
using Tovrin::Module::Platform::Extension::SerializedDictionaryPlatformExtension;
using Tovrin::Module::UI::Popup::Data::PlatformFlag;
using namespace Tovrin::Module::Platform::Utility;

namespace {

using Table = Engine::SerializableDictionary<PlatformFlag, float>;

// The order of the entries matters. For Android the first key is skipped because it shares no bit,
// the second is the first overlap (1.2) and the third is the last overlap (1.5), although it is
// also the exact match.
Table MixedTable() {
    Table t;
    t.Add(PlatformFlag::Windows | PlatformFlag::MacOS, 0.8f);
    t.Add(PlatformFlag::Android | PlatformFlag::IOS, 1.2f);
    t.Add(PlatformFlag::Android, 1.5f);
    return t;
}

// Passing false leaves the current platform at 0, for tests that watch who sets it.
PlatformSingleton* MakeSingleton(bool init = true) {
    auto* s = Engine::GameObject::Create("Platform")->AddComponent<PlatformSingleton>();
    if (init)
        s->Init();
    return s;
}

} // namespace

TEST(PlatformSingleton, TheBuildIsForAndroidAndNothingIsSetBeforeStartUp) {
    Engine::Testing::HeadlessWorld world;
    auto* s = MakeSingleton(false);
    EXPECT_EQ(static_cast<int>(s->CurrPlatform()), 0);
    s->Init();
    EXPECT_EQ(static_cast<int>(s->CurrPlatform()), 8);
    // Setting Windows does not last: PlatformCheck returns the build platform, 8, and writes it
    // back over the value set here.
    s->SetCurrPlatform(PlatformFlag::Windows);
    EXPECT_EQ(static_cast<int>(s->PlatformCheck()), 8);
    EXPECT_EQ(s->CurrPlatform(), PlatformFlag::Android);
}

TEST(PlatformLookups, FirstAndLastOverlappingEntryWithTheirDefaults) {
    Table windowsOnly;
    windowsOnly.Add(PlatformFlag::Windows, 0.8f);
    Table zeroKey;
    zeroKey.Add(PlatformFlag{}, 3.0f);
    struct Case {
        const char* name;
        Table table;
        float first;
        float last;
    };
    // Keys match by shared bits, so key 0 overlaps with nothing and gives the default, just like
    // an empty table. The two lookups get different defaults, -1 and 1, so a result also tells
    // which default was returned.
    const Case cases[] = {
        {"mixed", MixedTable(), 1.2f, 1.5f},
        {"windows only", windowsOnly, -1.0f, 1.0f},
        {"key 0", zeroKey, -1.0f, 1.0f},
        {"empty", Table{}, -1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(
            SerializedDictionaryPlatformExtension::GetFlagOrDefault(c.table, PlatformFlag::Android, -1.0f),
            c.first)
            << c.name;
        EXPECT_EQ(
            SerializedDictionaryPlatformExtension::GetLastFlagOrDefault(c.table, PlatformFlag::Android, 1.0f),
            c.last)
            << c.name;
    }
}

TEST(ChangeCanvasScaleByPlatform, TheLastOverlappingEntryBecomesTheScale) {
    // Created before the world so that it outlives the components, which hold a plain pointer to
    // it.
    auto scale = std::make_unique<Shared::FloatVariable>();
    Engine::Testing::HeadlessWorld world;
    // Left without Init, so in the first row the platform found on the singleton below can only
    // have been recorded by the component's own query.
    auto* singleton = MakeSingleton(false);
    Table windowsOnly;
    windowsOnly.Add(PlatformFlag::Windows, 0.8f);
    for (auto [table, expected] : {std::pair{MixedTable(), 1.5f}, std::pair{windowsOnly, 1.0f}}) {
        // The starting value 2 differs from both expected results. In the Windows-only row the
        // scale must therefore be written as 1, not merely left alone.
        scale->SetInitialValue(2.0f);
        auto* go = Engine::GameObject::Create("Scaler");
        go->SetActive(false);
        auto* c = go->AddComponent<ChangeCanvasScaleByPlatform>();
        c->interfaceScale = scale.get();
        c->scaleDict = table;
        go->SetActive(true);
        EXPECT_EQ(scale->Value(), expected);
        // Asking for the platform also records it on the singleton.
        EXPECT_EQ(singleton->CurrPlatform(), PlatformFlag::Android);
    }
}

TEST(PlatformToggle, ShowsTheTargetOnlyWhenItsMaskHasTheBuildPlatform) {
    Engine::Testing::HeadlessWorld world;
    MakeSingleton();
    struct Case {
        PlatformFlag mask;
        bool shown;
    };
    for (Case c : {Case{PlatformFlag::Windows | PlatformFlag::MacOS | PlatformFlag::Linux, false},
                   Case{PlatformFlag{}, false}, Case{PlatformFlag::Android, true},
                   Case{PlatformFlag::Android | PlatformFlag::Switch, true}}) {
        // Starting from both states shows that the toggle sets the target either way: it shows a
        // hidden one as well as hiding a shown one. An empty mask contains no platform and hides
        // the target.
        for (bool startActive : {false, true}) {
            auto* target = Engine::GameObject::Create("Target");
            target->SetActive(startActive);
            auto* go = Engine::GameObject::Create("Toggle");
            go->SetActive(false);
            auto* t = go->AddComponent<PlatformToggle>();
            t->platformFlag = c.mask;
            t->target = Engine::Ref<Engine::GameObject>(target);
            go->SetActive(true);
            EXPECT_EQ(target->ActiveSelf(), c.shown) << static_cast<int>(c.mask) << " from " << startActive;
        }
    }
}

TEST(PlatformToggle, WithoutASingletonNothingChanges) {
    Engine::Testing::HeadlessWorld world;
    PlatformSingleton::Initialize();
    auto* target = Engine::GameObject::Create("Target");
    auto* t = Engine::GameObject::Create("Toggle")->AddComponent<PlatformToggle>();
    // Neither this mask nor the empty one before it contains Android, so a toggle that had found a
    // singleton would have hidden the target.
    t->platformFlag = PlatformFlag::Windows;
    t->target = Engine::Ref<Engine::GameObject>(target);
    world.StepFrames(1);
    EXPECT_TRUE(target->ActiveSelf());
}

TEST(LocalizedFormatter_ControlScheme, ArgumentsFollowTheSchemeAndTheLabelReloads) {
    auto scheme = std::make_unique<Shared::StringVariable>();
    // "touch" has no entry of its own, so GetArgs falls back to defaultArgs and gives "A";
    // "keyboard" has one and gives "Enter".
    scheme->SetInitialValue("touch");
    Engine::Testing::HeadlessWorld world;
    auto* go = Engine::GameObject::Create("Hint");
    go->SetActive(false);
    auto* label = go->AddComponent<Engine::UI::Label>();
    go->AddComponent<Brasko::Module::Localization::Helper::LocalizedLabel>()->loadOnEnable = false;
    auto* f = go->AddComponent<LocalizedFormatter_ControlScheme>();
    f->currControlScheme = scheme.get();
    f->controlSchemeArgs.Add("keyboard", {"Enter"});
    f->defaultArgs = {"A"};
    go->SetActive(true);

    EXPECT_EQ(f->GetArgs(), (std::vector<std::string>{"A"}));
    // A marker text: if it is still there after a scheme change, the label was not reloaded.
    label->SetText("before");
    scheme->SetValue("keyboard");
    EXPECT_EQ(f->GetArgs(), (std::vector<std::string>{"Enter"}));
    EXPECT_NE(label->Text(), "before") << "the scheme change reloads the label";

    go->SetActive(false);
    label->SetText("before");
    scheme->SetValue("gamepad");
    EXPECT_EQ(label->Text(), "before") << "a disabled formatter no longer listens";
}
