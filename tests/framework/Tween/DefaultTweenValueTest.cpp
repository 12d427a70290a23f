/*
 * Pins the values of a DefaultTweenValue that is default-built, built from arguments or loaded
 * from JSON.
 */
#include <gtest/gtest.h>

#include "framework/Runtime/Tween/DefaultTweenValue.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/Reflector.h"

using Brasko::Tween::DefaultTweenValue;

TEST(DefaultTweenValue, DefaultsConstructorAndContentForm) {
    const DefaultTweenValue fresh;
    EXPECT_EQ(fresh.delay, 0.0f);
    EXPECT_EQ(fresh.duration, 1.0f);
    EXPECT_EQ(fresh.ease, ::Tween::Ease::Linear);

    const DefaultTweenValue made(0.25f, 0.5f, ::Tween::Ease::OutBack);
    EXPECT_EQ(made.delay, 0.25f);
    EXPECT_EQ(made.duration, 0.5f);
    EXPECT_EQ(made.ease, ::Tween::Ease::OutBack);

    DefaultTweenValue loaded;
    // The ease is given as its number, 6 for OutQuad. Duration is absent from the text and so
    // keeps its default of 1, while a value of the wrong type throws.
    Engine::RecordFromJson(loaded, Engine::Json::parse(R"({"delay": 0.5, "ease": 6})"));
    EXPECT_EQ(loaded.delay, 0.5f);
    EXPECT_EQ(loaded.duration, 1.0f);
    EXPECT_EQ(loaded.ease, ::Tween::Ease::OutQuad);
    EXPECT_THROW(Engine::RecordFromJson(loaded, Engine::Json::parse(R"({"delay": "soon"})")),
                 Engine::ContentError);
}
