/*
 * Checks the safe-area option in two stages: first the text parser alone, then the path from the
 * command line through to the rectangle the screen reports. A rejected text has to produce a
 * message naming the option, both in the parser's error string and in the log.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/CommandLine.h"
#include "platform/render/SafeAreaOption.h"
#include "platform/render/Screen.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

TEST(SafeAreaOptionTest, ParsesFourNumbersAndRefusesEverythingElse) {
    struct Case {
        const char* text;
        std::optional<Rect> area;
    };
    // The refused texts cover too few and too many fields, a zero width, a negative origin, a
    // non-finite number, a space after a comma, letters and a trailing comma. Fractions are
    // accepted, as 40.5 shows.
    for (const Case& c : {Case{"0,100,1080,2200", Rect{0, 100, 1080, 2200}},
                          Case{"40.5,0,1200,720", Rect{40.5f, 0, 1200, 720}}, Case{"0,0,1280", std::nullopt},
                          Case{"0,0,1280,720,5", std::nullopt}, Case{"0,0,0,720", std::nullopt},
                          Case{"-1,0,100,100", std::nullopt}, Case{"0,0,100,nan", std::nullopt},
                          Case{"0, 0,100,100", std::nullopt}, Case{"a,b,c,d", std::nullopt},
                          Case{"", std::nullopt}, Case{"0,0,100,100,", std::nullopt}}) {
        std::string error;
        auto area = SafeAreaOption::Parse(c.text, error);
        EXPECT_EQ(area, c.area) << c.text;
        // The error text is filled exactly when parsing fails, so callers can rely on either
        // signal.
        EXPECT_EQ(error.empty(), c.area.has_value()) << c.text;
        if (!c.area)
            EXPECT_NE(error.find("--safe-area"), std::string::npos) << error;
    }
}

TEST(SafeAreaOptionTest, TheOptionInsetsTheScreensSafeAreaAndABadOneIsAnError) {
    Testing::HeadlessWorld world;
    // The command line is shared by the whole process, so it is emptied before the first check and
    // again at the end. With no option given, applying succeeds and leaves the full screen as safe
    // area.
    CommandLine::Clear();
    EXPECT_TRUE(SafeAreaOption::ApplyFromCommandLine());
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, float(Screen::Width()), float(Screen::Height())}));

    CommandLine::Set("safe-area", "80,40,1120,640");
    EXPECT_TRUE(SafeAreaOption::ApplyFromCommandLine());
    EXPECT_EQ(Screen::SafeArea(), (Rect{80, 40, 1120, 640}));

    CommandLine::Set("safe-area", "80,40");
    EXPECT_FALSE(SafeAreaOption::ApplyFromCommandLine());
    EXPECT_TRUE(world.Logged(LogLevel::Error, "--safe-area takes X,Y,W,H"));
    CommandLine::Clear();
}

} // namespace
