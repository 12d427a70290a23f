/*
 * Pins down the tween preset assets and the code that applies them to running tweens. Presets are
 * loaded from JSON through the asset store, first bare to expose their defaults and then with
 * authored values. The later tests apply a preset to a live tween: SetEase picks one of the two
 * eases and its overshoot, while Do replaces the tween held in a caller's slot. Tweens advance
 * only when the HeadlessWorld is stepped, so each expected value follows from a known number of
 * frames.
 */
#include <gtest/gtest.h>

#include "framework/Runtime/Data/ButtonTweenConfig.h"
#include "framework/Runtime/Data/ColorGroup.h"
#include "framework/Runtime/Data/ColorTweenConfig.h"
#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Data/EasePairTweenConfigExtension.h"
#include "framework/Runtime/Data/PunchTweenConfig.h"
#include "framework/Runtime/Data/ShakeTweenConfig.h"
#include "platform/data/Assets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/tween/ValueTweens.h"
#include "platform/ui/Image.h"
#include "support/HeadlessWorld.h"

using namespace Brasko::Data;
using Ease = ::Tween::Ease;
using Engine::Color;
using Engine::Vector3;

namespace {

// Registers the JSON under the path and narrows the result to T. A "$type" that builds some other
// class yields null, which is why callers assert on the pointer before reading fields.
template <class T> T* Load(const std::string& path, std::string_view json) {
    return dynamic_cast<T*>(Engine::Assets::AddFromJson(path, json));
}

} // namespace

TEST(TweenPresets, NewAssetsHoldTheirDefaults) {
    Engine::Testing::HeadlessWorld world;
    auto* pair = Load<EasePairTweenConfig>("Test/Presets/Pair", R"({"$type": "EasePairTweenConfig"})");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->delayA, 0.0f);
    EXPECT_EQ(pair->delayB, 0.0f);
    EXPECT_EQ(pair->duration, 1.0f);
    EXPECT_EQ(pair->easeA, Ease::OutBack);
    EXPECT_EQ(pair->easeB, Ease::InBack);
    EXPECT_EQ(pair->overshoot, 1.70158f);
    // True selects easeA and false selects easeB; SetEase below takes the same flag.
    EXPECT_EQ(pair->GetEase(true), Ease::OutBack);
    EXPECT_EQ(pair->GetEase(false), Ease::InBack);

    auto* color = Load<ColorTweenConfig>("Test/Presets/Color", R"({"$type": "ColorTweenConfig"})");
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->easeA, Ease::OutBack);
    EXPECT_EQ(color->enabledColor, (Color{0, 0, 0, 1}));
    EXPECT_EQ(color->disabledColor, (Color{0, 0, 0, 1}));

    auto* single = Load<DefaultTweenConfig>("Test/Presets/Default", R"({"$type": "DefaultTweenConfig"})");
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->delay, 0.0f);
    EXPECT_EQ(single->duration, 1.0f);
    EXPECT_EQ(single->ease, Ease::Linear);
    // This default differs from the 1.70158 of the pair preset above, so the two cannot share one
    // constant.
    EXPECT_EQ(single->overshoot, 1.78f);

    auto* button = Load<ButtonTweenConfig>("Test/Presets/Button", R"({"$type": "ButtonTweenConfig"})");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->DownAmount(), (Vector3{1.2f, 0.8f, 1.0f}));
    EXPECT_EQ(button->DownDuration(), 0.15f);
    EXPECT_EQ(button->DownEase(), Ease::Linear);
    EXPECT_EQ(button->UpDuration(), 0.1f);
    EXPECT_EQ(button->UpEase(), Ease::OutBack);

    auto* punch = Load<PunchTweenConfig>("Test/Presets/Punch", R"({"$type": "PunchTweenConfig"})");
    ASSERT_NE(punch, nullptr);
    EXPECT_EQ(punch->delay, 0.0f);
    EXPECT_EQ(punch->punch, Vector3::One());
    EXPECT_EQ(punch->vibrato, 1);
    EXPECT_EQ(punch->duration, 1.0f);
    EXPECT_EQ(punch->elaticity, 0.0f);

    auto* shake = Load<ShakeTweenConfig>("Test/Presets/Shake", R"({"$type": "ShakeTweenConfig"})");
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->duration, 1.0f);
    EXPECT_EQ(shake->strength, Vector3::One());
    EXPECT_EQ(shake->vibrato, 10);
    EXPECT_EQ(shake->randomness, 90.0f);
    EXPECT_FALSE(shake->snapping);
    EXPECT_TRUE(shake->fadeOut);
    EXPECT_EQ(shake->randomnessMode, ::Tween::ShakeRandomnessMode::Full);
    EXPECT_EQ(shake->delay, 0.0f);
    EXPECT_EQ(shake->ease, Ease::Linear);
}

TEST(TweenPresets, ContentValuesLoadByFieldNameAndEaseNumber) {
    Engine::Testing::HeadlessWorld world;
    // Eases are stored in content as numbers, so the order of the Ease enum is part of the data
    // format: 24 must stay OutElastic and 1 Linear. Renumbering the enum would silently change
    // authored presets.
    auto* pair = Load<EasePairTweenConfig>("Test/Presets/Authored", R"({"$type": "EasePairTweenConfig",
        "delayA": 0.1, "delayB": 0.2, "duration": 0.4, "easeA": 24, "easeB": 1, "overshoot": 3})");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->delayA, 0.1f);
    EXPECT_EQ(pair->delayB, 0.2f);
    EXPECT_EQ(pair->duration, 0.4f);
    EXPECT_EQ(pair->easeA, Ease::OutElastic);
    EXPECT_EQ(pair->easeB, Ease::Linear);
    EXPECT_EQ(pair->overshoot, 3.0f);

    // The same numbering holds here, with 6 read as OutQuad and 30 as OutBounce, and the vector is
    // given as a plain array of x, y, z.
    auto* button = Load<ButtonTweenConfig>("Test/Presets/AuthoredButton", R"({"$type": "ButtonTweenConfig",
        "downAmount": [1.1, 0.9, 1], "downDuration": 0.2, "downEase": 6, "upDuration": 0.3, "upEase": 30})");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->DownAmount(), (Vector3{1.1f, 0.9f, 1.0f}));
    EXPECT_EQ(button->DownEase(), Ease::OutQuad);
    EXPECT_EQ(button->UpEase(), Ease::OutBounce);
}

TEST(TweenPresets, PlainRecordsHoldTheirDefaults) {
    const ColorGroup group;
    EXPECT_EQ(group.enabled, Color::White());
    EXPECT_EQ(group.disabled, (Color{0.5f, 0.5f, 0.5f, 1}));
    ColorGroup loaded;
    // A plain record is filled in place from parsed JSON and needs no "$type" or asset path.
    // Colours are arrays in r, g, b, a order, so [0, 0, 1, 0.5] is half-transparent blue.
    Engine::RecordFromJson(loaded,
                           Engine::Json::parse(R"({"enabled": [1, 0, 0, 1], "disabled": [0, 0, 1, 0.5]})"));
    EXPECT_EQ(loaded.enabled, Color::Red());
    EXPECT_EQ(loaded.disabled, (Color{0, 0, 1, 0.5f}));
}

TEST(EasePairTweenConfigExtension, OvershootTravelsWithElasticEasesOnly) {
    Engine::Testing::HeadlessWorld world;
    struct Case {
        Ease ease;
        float expectedOvershoot;
    };
    // The preset always carries an overshoot of 3. The three elastic eases should pass it on,
    // while the Back eases and Linear should leave the tween at 1.70158.
    const Case cases[] = {
        {Ease::OutElastic, 3.0f},  {Ease::InElastic, 3.0f},  {Ease::InOutElastic, 3.0f},
        {Ease::OutBack, 1.70158f}, {Ease::InBack, 1.70158f}, {Ease::Linear, 1.70158f},
    };
    for (const Case& c : cases) {
        EasePairTweenConfig preset;
        preset.easeA = c.ease;
        // A non-elastic second ease, so switching to it also shows what happens to an overshoot
        // set by the first call.
        preset.easeB = Ease::InQuad;
        preset.overshoot = 3.0f;
        float value = 0.0f;
        ::Tween::Tween tween =
            ::Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f);
        ::Tween::Tween& same = EasePairTweenConfigExtension::SetEase(tween, &preset, true);
        // SetEase hands back the very tween it was given, not a copy, so calls can be chained.
        EXPECT_EQ(&same, &tween);
        ASSERT_TRUE(tween.Live());
        EXPECT_EQ(tween.Live()->ease, c.ease);
        EXPECT_EQ(tween.Live()->overshoot, c.expectedOvershoot) << static_cast<int>(c.ease);

        EasePairTweenConfigExtension::SetEase(tween, &preset, false);
        EXPECT_EQ(tween.Live()->ease, Ease::InQuad);
        // For the elastic cases this is a change from 3 back to 1.70158: choosing a non-elastic
        // ease resets the overshoot instead of keeping the earlier one.
        EXPECT_EQ(tween.Live()->overshoot, 1.70158f);
        // The tween's lambdas refer to the local value, which ends with this iteration, so the
        // tween must not be left running.
        tween.Kill();
    }
}

TEST(EasePairTweenConfigExtension, WithoutAPresetTheTweenIsUnchanged) {
    Engine::Testing::HeadlessWorld world;
    float value = 0.0f;
    ::Tween::Tween tween =
        ::Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f);
    // An ease set beforehand gives the null preset something to overwrite; finding OutCubic
    // afterwards shows that the call did nothing.
    tween.SetEase(Ease::OutCubic);
    EasePairTweenConfigExtension::SetEase(tween, nullptr, true);
    EXPECT_EQ(tween.Live()->ease, Ease::OutCubic);
    tween.Kill();
}

TEST(ColorTweenConfig, DoTwiceLeavesOneTweenThatStartsWhereTheFirstStopped) {
    Engine::Testing::HeadlessWorld world;
    auto* image = Engine::GameObject::Create("Image")->AddComponent<Engine::UI::Image>();
    image->SetColor(Color{0, 0, 0, 1});
    ColorTweenConfig preset;
    preset.duration = 1.0f;
    preset.easeA = Ease::Linear;
    preset.easeB = Ease::Linear;
    preset.enabledColor = Color{1, 1, 1, 1};
    preset.disabledColor = Color{0, 0, 1, 1};

    ::Tween::Tween slot;
    preset.Do(slot, image, true);
    // Do overwrites the slot, so a copy of the handle is needed to ask about the first tween
    // later.
    const ::Tween::Tween first = slot;
    world.StepFrames(33); // the first update is at elapsed 0, then 32 steps of 1/64 s: half way
    const Color halfway = image->GetColor();
    // Red runs linearly from 0 in black to 1 in white, hence 0.5 after half of the one-second
    // duration.
    EXPECT_NEAR(halfway.r, 0.5f, 1e-4f);

    preset.Do(slot, image, false);
    // The first tween must be dead and the slot must hold a different one. Were both alive, they
    // would write competing colours to the same image.
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(slot.IsActive());
    EXPECT_FALSE(slot == first);
    // The new tween's first update is also at elapsed 0, so the image should still show the
    // halfway colour. A jump here would mean that it started from enabledColor.
    world.StepFrames(1);
    EXPECT_NEAR(image->GetColor().r, halfway.r, 1e-4f); // it moves from where the first left off

    // More than the full one-second duration, so the tween reaches disabledColor exactly and ends,
    // which also makes the slot inactive.
    world.StepSeconds(1.1);
    EXPECT_EQ(image->GetColor(), preset.disabledColor);
    EXPECT_FALSE(slot.IsActive());
}

TEST(ColorTweenConfig, WithoutAnImageTheSlotIsEmptied) {
    Engine::Testing::HeadlessWorld world;
    ColorTweenConfig preset;
    float value = 0.0f;
    ::Tween::Tween slot =
        ::Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f);
    const ::Tween::Tween previous = slot;
    // A null image still kills the tween already in the slot, and no new one takes its place.
    preset.Do(slot, nullptr, true);
    EXPECT_FALSE(previous.IsActive());
    EXPECT_FALSE(slot.IsActive());
}
