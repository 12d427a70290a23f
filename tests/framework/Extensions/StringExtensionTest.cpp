/*
 * Pins down the text helpers with tables of input and expected output, including empty, multi-byte
 * and malformed UTF-8 text. The string tests call static functions and need no setup. The last
 * test builds a headless world, because there the helper edits a label component in place.
 */
#include <gtest/gtest.h>

#include "framework/Runtime/Extensions/StringExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "support/HeadlessWorld.h"

using Brasko::Extensions::StringExtension;

namespace {
struct TextCase {
    const char* input;
    const char* expected;
};
} // namespace

// Leading zeros are dropped first. The one decimal is cut and not rounded, so 1999999999 gives
// 1.9G, and a zero decimal disappears, so 1034 gives 1K. T is the largest suffix, which is why
// 1234567890123456 becomes 1234.5T.
TEST(StringExtension, GetNumberSymbolShortensWithTruncatedDecimal) {
    const TextCase cases[] = {
        {"", ""},
        {"000", "0"},
        {"0042", "42"},
        {"7", "7"},
        {"999", "999"},
        {"1000", "1K"},
        {"1034", "1K"},
        {"1234", "1.2K"},
        {"12345", "12.3K"},
        {"123456", "123.4K"},
        {"1234567", "1.2M"},
        {"1999999999", "1.9G"},
        {"1234567890123", "1.2T"},
        {"1234567890123456", "1234.5T"},
        {"00001000", "1K"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(StringExtension::GetNumberSymbol(c.input), c.expected) << c.input;
}

TEST(StringExtension, FormatCommaGroupsEveryCharacterFromTheRight) {
    const TextCase cases[] = {
        {"", ""},
        {"123", "123"},
        {"1234", "1,234"},
        {"123456", "123,456"},
        {"1234567", "1,234,567"},
        // Every character counts, the sign included: this is the helper's documented grouping.
        {"-123", "-,123"},
        {"-1234", "-1,234"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(StringExtension::FormatComma(c.input), c.expected) << c.input;
}

TEST(StringExtension, OmitCutsByCharactersAndAddsTwoDots) {
    EXPECT_EQ(StringExtension::Omit("abcdef", 3), "abc..");
    EXPECT_EQ(StringExtension::Omit("abc", 3), "abc");
    EXPECT_EQ(StringExtension::Omit("", 3), "");
    EXPECT_EQ(StringExtension::Omit("abc", 0), "..");
    // A negative limit acts like zero: the text goes and the dots stay.
    EXPECT_EQ(StringExtension::Omit("abc", -2), "..");
    // Hangul syllables are three bytes each; they are cut whole.
    EXPECT_EQ(StringExtension::Omit("고양이퍼즐", 3), "고양이..");
    // Nine bytes but three characters, so a limit of 3 leaves the text whole.
    EXPECT_EQ(StringExtension::Omit("고양이", 3), "고양이");
}

TEST(StringExtension, ReplaceFirstChangesOnlyTheFirstOccurrence) {
    EXPECT_EQ(StringExtension::ReplaceFirst("a-b-c", "-", "+"), "a+b-c");
    EXPECT_EQ(StringExtension::ReplaceFirst("a-b-c", "x", "+"), "a-b-c");
    EXPECT_EQ(StringExtension::ReplaceFirst("aXXbXX", "XX", ""), "abXX");
    // Matching is case-sensitive, so the capital A is not found.
    EXPECT_EQ(StringExtension::ReplaceFirst("Abc", "a", "z"), "Abc");
}

// A name without a dot and a name ending in one both give an empty extension. Lower-casing reaches
// beyond ASCII, as the accented case shows.
TEST(StringExtension, GetExtensionIsTheLowerCasedPartAfterTheLastDot) {
    const TextCase cases[] = {
        {"Photo.PNG", "png"}, {"archive.tar.gz", "gz"}, {"readme", ""}, {"", ""},
        {"trailing.", ""},    {"SOUND.ÉTÉ", "été"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(StringExtension::GetExtension(c.input), c.expected) << c.input;
}

TEST(StringExtension, EncodingsReplaceEveryOccurrence) {
    EXPECT_EQ(StringExtension::GetSlashEncoding("a/b/c"), "a%2Fb%2Fc");
    EXPECT_EQ(StringExtension::GetPlusEncoding("a+b+c"), "a%2Bb%2Bc");
    // Each encoder touches its own character only, so the plus passes through.
    EXPECT_EQ(StringExtension::GetSlashEncoding("a+b"), "a+b");
}

// The rest of the word keeps its case: cAT becomes CAT, not Cat. Digits and Hangul have no upper
// case and come back unchanged.
TEST(StringExtension, CapitalizeUpperCasesOnlyTheFirstCharacter) {
    const TextCase cases[] = {
        {"cat", "Cat"},       {"", ""},           {"Cat", "Cat"}, {"cAT", "CAT"},       {"1st", "1st"},
        {"éclair", "Éclair"}, {"ωmega", "Ωmega"}, {"кот", "Кот"}, {"고양이", "고양이"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(StringExtension::Capitalize(c.input), c.expected) << c.input;
}

TEST(StringExtension, NullCheckStringKeepsTextAndTurnsMissingIntoEmpty) {
    EXPECT_EQ(StringExtension::NullCheckString("x"), "x");
    // A default-constructed view has a null data pointer, which is how missing text arrives here.
    EXPECT_EQ(StringExtension::NullCheckString(std::string_view{}), "");
}

TEST(StringExtension, MalformedUtf8BytesCountAsSingleCharacters) {
    // E0 opens a three-byte sequence, but 80 is not a valid second byte after it and the third is
    // absent. Both bytes therefore count alone, making four characters, of which a limit of 3
    // keeps a, b and E0.
    const std::string broken = "ab\xE0\x80";
    EXPECT_EQ(StringExtension::Omit(broken, 3), std::string("ab\xE0") + "..");
    // The literal is split because a hex escape would otherwise swallow the following a as another
    // digit.
    EXPECT_EQ(StringExtension::Capitalize("\xFF"
                                          "a"),
              "\xFF"
              "a");
}

TEST(StringExtension, OmitOnALabelShortensItsTextWithThreeDots) {
    Engine::Testing::HeadlessWorld world;
    auto* label = Engine::GameObject::Create("Label")->AddComponent<Engine::UI::Label>();
    label->SetText("abcdef");
    // The label overload returns its argument for chaining and adds three dots, where the string
    // overload adds two.
    EXPECT_EQ(StringExtension::Omit(label, 3), label);
    EXPECT_EQ(label->Text(), "abc...");
    label->SetText("고양이");
    StringExtension::Omit(label, 3);
    EXPECT_EQ(label->Text(), "고양이");
    StringExtension::Omit(label, 1);
    EXPECT_EQ(label->Text(), "고...");
}
