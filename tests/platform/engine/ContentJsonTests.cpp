#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/ContentError.h"
#include "platform/engine/Json.h"

namespace {

// `depth` levels of `open`, a zero, and the matching `close`s.
std::string Nested(int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    text += "0";
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

// The error line for a text, or "" when it parses; any other exception fails the test.
std::string ParseError(const std::string& text) {
    try {
        Engine::ParseContentJson(text, "Scenes/Case.json");
        return "";
    } catch (const Engine::ContentError& e) {
        return e.what();
    }
}

TEST(ContentJson, EveryUnreadableTextIsOneContentErrorNamingTheFileAndThePosition) {
    struct Case {
        std::string text;
        std::string error; // how the error line starts
    };
    const Case cases[] = {
        {"{\"a\": 1,,}", "Scenes/Case.json: JSON syntax error: parse error at line 1, column 9: "},
        {"{\n  \"speed\": 1e400\n}",
         "Scenes/Case.json: JSON number out of range at line 2, column 12: 1e400"},
        {"[1, -1e400]", "Scenes/Case.json: JSON number out of range at line 1, column 5: -1e400"},
        {"[\"1e400 in text is fine\",\n 2.5e999]",
         "Scenes/Case.json: JSON number out of range at line 2, column 2: 2.5e999"},
        // The parser stops at the first level beyond the bound, so it never builds (or copies) a deeper tree.
        {Nested(100000, "[", "]"),
         "Scenes/Case.json: JSON nests deeper than 512 levels at line 1, column 513"},
        {Nested(513, "{\"a\": ", "}"),
         "Scenes/Case.json: JSON nests deeper than 512 levels at line 1, column 3073"},
        {"[\"[[[{{{\",\n" + Nested(600, "[", "]") + "]",
         "Scenes/Case.json: JSON nests deeper than 512 levels at line 2, column 512"},
    };
    for (const Case& c : cases) {
        std::string line = ParseError(c.text);
        EXPECT_EQ(line.rfind(c.error, 0), 0u)
            << c.text.substr(0, 60) << "\nexpected: " << c.error << "\nactual:   " << line;
    }
}

TEST(ContentJson, TextsWithinTheBoundsParseAsTheLibraryReadsThem) {
    for (const std::string& text :
         {Nested(512, "[", "]"), Nested(512, "{\"a\": ", "}"),
          std::string(R"({"b": 1, "a": [1e-400, -0.5, 18446744073709551615, "x"], "b": 2})")}) {
        EXPECT_EQ(ParseError(text), "") << text.substr(0, 60);
        EXPECT_EQ(Engine::ParseContentJson(text, "Case.json"), Engine::Json::parse(text))
            << text.substr(0, 60);
    }
    EXPECT_EQ(Engine::ParseContentJson(R"({"b": 1, "a": 2})", "Case.json").begin().key(), "b")
        << "file order stays";
}

// Save records and other readers parse with the library itself, unbounded; what they are given must still
// go without a recursive walk when it is dropped.
TEST(ContentJson, DeepValuesTheLibraryBuildsAreDestroyedWithoutOverflowingTheStack) {
    auto deep = std::make_unique<Engine::Json>(Engine::Json::parse(Nested(100000, "{\"a\": [", "]}")));
    EXPECT_TRUE(deep->is_object());
    deep.reset();
}

TEST(ContentJson, OnlyRegularFilesAreReadAsContent) {
    auto fifo =
        std::filesystem::temp_directory_path() / ("tovrin-content-fifo-" + std::to_string(::getpid()));
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        Engine::ReadContentText(fifo, "Game.json");
        ADD_FAILURE() << "read a FIFO";
    } catch (const Engine::ContentError& e) {
        EXPECT_STREQ(e.what(), "Game.json: is a named pipe, not a file");
    }
    std::filesystem::remove(fifo);
}

} // namespace
