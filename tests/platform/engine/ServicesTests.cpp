/*
 * Checks the static services: random numbers, command line parsing and the application's locale,
 * data folder and quit state. Because their state is reached through static calls, each test first
 * puts it in a known condition by seeding, clearing or creating a new world. Results are then
 * compared with fixed values or with the bounds of a range.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/Random.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

TEST(RandomTest, IntegerRangesExcludeTheUpperBoundAndFloatRangesStayInside) {
    // A fixed seed makes the 500 draws below the same on every run, so the check that each value
    // comes up cannot fail by chance.
    Random::InitState(7);
    struct Case {
        int min;
        int max;
    };
    // The last two ranges are empty and reversed. Both must return min, so {5, 2} gives 5.
    for (Case c : {Case{0, 1}, Case{0, 3}, Case{-2, 2}, Case{5, 5}, Case{5, 2}}) {
        // One slot per possible value, indexed by distance from min: {-2, 2} has four, with -2 in
        // slot 0 and 1 in slot 3. Empty and reversed ranges get a single slot that stays false and
        // is excused in the final check.
        std::vector<bool> seen(static_cast<std::size_t>(c.max > c.min ? c.max - c.min : 1), false);
        for (int i = 0; i < 500; ++i) {
            int v = Random::Range(c.min, c.max);
            if (c.max <= c.min) {
                EXPECT_EQ(v, c.min);
                continue;
            }
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen[static_cast<std::size_t>(v - c.min)] = true;
        }
        for (bool s : seen)
            EXPECT_TRUE(s || c.max <= c.min) << "every value of [" << c.min << ", " << c.max << ") comes up";
    }
    for (int i = 0; i < 500; ++i) {
        float f = Random::Range(-1.5f, 2.5f);
        // Unlike the integer form, a float range may return its upper bound.
        EXPECT_TRUE(f >= -1.5f && f <= 2.5f);
        // With a radius of 1 the squared length has the same limit as the length, so no root is
        // needed.
        EXPECT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
        EXPECT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
        // Points on the surface get a tolerance, since a computed length is rarely exactly 1.
        EXPECT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
        float v = Random::Value();
        EXPECT_TRUE(v >= 0.0f && v <= 1.0f);
    }
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    std::vector<float> first, second;
    Random::InitState(42);
    for (int i = 0; i < 10; ++i)
        first.push_back(Random::Value());
    Random::InitState(42);
    for (int i = 0; i < 10; ++i)
        second.push_back(Random::Value());
    EXPECT_EQ(first, second);
}

TEST(CommandLineTest, StoresOptionsFlagsAndUnknownPairs) {
    CommandLine::Clear();
    CommandLine::DeclareFlag("headless");
    std::string error;
    // Covers the accepted forms: a bare flag, a name followed by its value, and a name joined to
    // its value by an equals sign. Names that were not declared are stored too.
    ASSERT_TRUE(CommandLine::Parse({"--headless", "--scene", "Title", "--frames=120", "--screenshot",
                                    "out.png", "--at", "1.5", "--verbose"},
                                   &error))
        << error;
    EXPECT_TRUE(CommandLine::Has("headless"));
    // A flag is stored with empty text, so Has tells whether it was given and Get does not.
    EXPECT_EQ(CommandLine::Get("headless"), "");
    EXPECT_EQ(CommandLine::Get("scene"), "Title");
    EXPECT_EQ(CommandLine::GetNumber("frames"), 120.0);
    EXPECT_EQ(CommandLine::Get("screenshot"), "out.png");
    EXPECT_EQ(CommandLine::GetNumber("at"), 1.5);
    EXPECT_TRUE(CommandLine::Has("verbose"));
    EXPECT_FALSE(CommandLine::Has("script"));
    EXPECT_EQ(CommandLine::GetOr("script", "none"), "none");
    // Text that is not a number gives no value at all, which a caller can tell apart from a real
    // 0.
    EXPECT_EQ(CommandLine::GetNumber("scene"), std::nullopt);
    // A word with no option before it fails the parse, and the error quotes it.
    EXPECT_FALSE(CommandLine::Parse({"stray"}, &error));
    EXPECT_NE(error.find("stray"), std::string::npos);
    CommandLine::Clear();
}

TEST(ApplicationTest, LocalesMapToTheEngineLanguageNumbers) {
    struct Case {
        const char* locale;
        int number;
    };
    // The language code ends at an underscore or a colon and must match as a whole: ko:en gives
    // 23, but kok_IN falls back to 10 although it begins with ko. C and the empty locale take the
    // same fallback.
    for (Case c : {Case{"ko_KR.UTF-8", 23}, Case{"ko", 23}, Case{"ko:en", 23}, Case{"en_US.UTF-8", 10},
                   Case{"C", 10}, Case{"kok_IN", 10}, Case{"", 10}})
        EXPECT_EQ(static_cast<int>(Application::LanguageOfLocale(c.locale)), c.number) << c.locale;
}

TEST(ApplicationTest, HeadlessWorldGivesATemporaryDataFolderAndOpenUrlOnlyLogs) {
    // Declared outside the world's scope so that the path is still known once the world, and with
    // it the folder, is gone.
    std::filesystem::path folder;
    {
        Testing::HeadlessWorld world;
        folder = Application::PersistentDataPath();
        EXPECT_EQ(folder, world.DataPath());
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        Application::OpenURL("https://example.invalid/store");
        EXPECT_TRUE(world.Logged(LogLevel::Info, "open URL: https://example.invalid/store"));
        Application::Quit();
        EXPECT_TRUE(Application::QuitRequested());
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    Testing::HeadlessWorld world;
    EXPECT_FALSE(Application::QuitRequested()) << "a new world is a new run";
    EXPECT_FALSE(Application::Version().empty());
}

} // namespace
