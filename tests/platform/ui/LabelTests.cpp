/*
 * Checks text from measuring to pixels: preferred sizes, wrapping, rich text parsing, font and
 * material choice, and drawn output. Most measuring tests compare one measurement with another
 * instead of fixed widths, so they do not depend on exact glyph sizes. Parsing tests need neither
 * font nor canvas, while the drawing fixture builds on the label fixture and adds a software
 * backend. Tests that need the default font are skipped when it cannot be resolved. Drawn results
 * are read after stepping a frame, since setters alone put nothing in the capture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/FontAsset.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextRunCache.h"

using namespace UiTesting;

namespace {

class LabelTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // An empty path means the font was not found. Skipping here keeps the test body from
        // running, so a machine without the fonts reports a skip instead of failures.
        if (FontLibrary::Resolve(FontLibrary::DefaultFont).empty())
            GTEST_SKIP() << "the Nanum fonts are not installed";
    }
    Label* MakeLabel(const std::string& text, Vector2 size = {400, 100}, float fontSize = 24.0f) {
        auto* label = Rect("Label", {640, 360}, size)->GetGameObject()->AddComponent<Label>();
        label->SetText(text);
        label->SetFontSize(fontSize);
        return label;
    }
};

TEST_F(LabelTest, PreferredWidthGrowsWithTheText) {
    Label* label = MakeLabel("");
    EXPECT_EQ(label->PreferredWidth(), 0.0f);
    float last = 0.0f;
    // Each string extends the one before, so every step must be strictly wider. The last one also
    // brings Hangul into a Latin line.
    for (const char* text : {"I", "It", "It is", "It is a cat", "It is a cat, 고양이"}) {
        SCOPED_TRACE(text);
        label->SetText(text);
        float width = label->PreferredWidth();
        EXPECT_GT(width, last);
        last = width;
    }
    // A bigger font makes the same text wider.
    label->SetFontSize(48.0f);
    // Twice the size should give about twice the width. The factor 1.8 leaves room for rounding of
    // single glyph widths.
    EXPECT_GT(label->PreferredWidth(), last * 1.8f);
}

TEST_F(LabelTest, HangulIsMeasuredWithTheHangulFace) {
    Label* label = MakeLabel("고양이가 상자를 민다");
    // The text has nine syllables and two spaces. Requiring more than five times the font size
    // catches glyphs that are missing or measured far too narrow.
    EXPECT_GT(label->PreferredWidth(), 24.0f * 5);
    EXPECT_GT(label->PreferredHeight(), 20.0f);
}

TEST_F(LabelTest, WrappingBreaksAtSpacesWithinTheWidth) {
    const std::string text = "The cat pushes the rock into the hole and walks across the ice to the goal";
    Label* label = MakeLabel(text, {200, 100});
    Vector2 unwrapped = label->GetPreferredValues(text);
    // The second argument is the width to wrap at; without it the text is measured as one line.
    // The label is also 200 wide, so its own preferred height must agree with this result.
    Vector2 wrapped = label->GetPreferredValues(text, 200.0f);
    EXPECT_GT(unwrapped.x, 200.0f);
    EXPECT_LE(wrapped.x, 200.0f);
    // More than three times the height of one line means at least four lines, matching the line
    // count checked next.
    EXPECT_GT(wrapped.y, unwrapped.y * 3);
    EXPECT_GT(label->LineCount(), 3);
    EXPECT_NEAR(label->PreferredHeight(), wrapped.y, 0.01f);
    label->SetWordWrapping(false);
    EXPECT_EQ(label->LineCount(), 1);
    EXPECT_NEAR(label->PreferredHeight(), unwrapped.y, 0.01f);
}

TEST_F(LabelTest, WordLongerThanTheLineBreaksBetweenCharacters) {
    Label* label = MakeLabel("", {60, 100});
    // Twelve syllables without a space leave no word break to use, so the line has to be cut
    // between characters to stay within 60. Over twice the single line height means three lines or
    // more.
    Vector2 size = label->GetPreferredValues("고양이고양이고양이고양이", 60.0f);
    EXPECT_LE(size.x, 60.0f);
    EXPECT_GT(size.y, label->GetPreferredValues("고양이").y * 2);
}

TEST_F(LabelTest, NewlinesStartLines) {
    Label* label = MakeLabel("one\ntwo\n\nfour");
    // Three newlines make four lines. The empty one between two and four counts, and takes a full
    // line of height.
    EXPECT_EQ(label->LineCount(), 4);
    Vector2 one = label->GetPreferredValues("one");
    EXPECT_NEAR(label->PreferredHeight(), one.y * 4, 0.5f);
}

TEST_F(LabelTest, RichTextSizeAndBoldChangeTheMeasure) {
    Label* label = MakeLabel("");
    float plain = label->GetPreferredValues("cat").x;
    EXPECT_GT(label->GetPreferredValues("<size=48>cat</size>").x, plain * 1.8f);
    // The layout is called directly because the label's measurements do not show which font file
    // each segment uses. The text splits in two where the bold face begins.
    TextLayoutSettings bold;
    bold.text = "a<b>b</b>";
    bold.face = FontAsset::Default().Face();
    auto layout = TextLayout::Layout(bold);
    ASSERT_EQ(layout.segments.size(), 2u);
    EXPECT_EQ(layout.segments[1].fontPath, bold.face.bold);
    // Without this, the check above would also pass if the regular and bold files were the same.
    EXPECT_NE(bold.face.bold, bold.face.regular);
    // Colour must not affect the width, which also shows that the tag's own characters are not
    // measured.
    EXPECT_NEAR(label->GetPreferredValues("<color=#FF0000>cat</color>").x, plain, 0.01f);
}

TEST_F(LabelTest, MaterialIndexSelectsTheFontsVariant) {
    Material plain, outline;
    outline.SetFloat("OutlineWidth", 2.0f);
    FontAsset font;
    font.materials = {&plain, &outline};
    Label* label = MakeLabel("cat");
    label->SetFont(&font);
    EXPECT_EQ(label->FontSharedMaterial(), &plain);
    label->SetMaterialIndex(1);
    EXPECT_EQ(label->FontSharedMaterial(), &outline);
    // The font has two materials, so index 7 is out of range and gives null instead of the nearest
    // entry.
    label->SetMaterialIndex(7);
    EXPECT_EQ(label->FontSharedMaterial(), nullptr);
    // A material set directly is returned although the index is still 7, and the font's own list
    // keeps its two entries.
    label->SetFontSharedMaterial(&outline);
    EXPECT_EQ(label->FontSharedMaterial(), &outline);
    EXPECT_EQ(label->FontSharedMaterials().size(), 2u);
}

TEST(RichTextTest, TagsSplitTheTextIntoStyledRuns) {
    struct Case {
        const char* text;
        std::vector<std::string> runs;
    };
    // The cases fix what happens to tags that are not plain pairs. An unsupported tag or a lone <
    // stays as text. A colour that cannot be read keeps its opening tag as text while its closing
    // tag is dropped. An unclosed tag lasts to the end, and a stray closing tag vanishes without
    // splitting the run.
    const Case cases[] = {
        {"plain", {"plain"}},
        {"a <b>bold</b> word", {"a ", "bold", " word"}},
        {"<color=#FF0000>red</color><color=blue>blue</color>", {"red", "blue"}},
        {"<size=20>s<b>sb</b></size>", {"s", "sb"}},
        {"1 < 2 <i>tag</i>", {"1 < 2 <i>tag</i>"}},
        {"<color=nonsense>x</color>", {"<color=nonsense>x"}},
        {"<b>unclosed", {"unclosed"}},
        {"stray</b> end", {"stray end"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> runs;
        for (const auto& run : RichText::Parse(c.text, TextStyle{}))
            runs.push_back(run.text);
        EXPECT_EQ(runs, c.runs);
    }
}

TEST(RichTextTest, StylesNestAndRestore) {
    TextStyle base;
    base.size = 10.0f;
    // The percentage applies to the base size, so 200% of 10 is 20. The colour run inside keeps
    // that size, and the text after both closing tags is back at 10.
    auto runs = RichText::Parse("<size=200%>big <color=#00FF0080>green</color></size> small", base);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].style.size, 20.0f);
    EXPECT_FALSE(runs[0].style.colored);
    EXPECT_EQ(runs[1].style.size, 20.0f);
    EXPECT_TRUE(runs[1].style.colored);
    // The last two hex digits are alpha: 80 is 128 out of 255.
    EXPECT_NEAR(runs[1].style.color.a, 128.0f / 255.0f, 1e-4f);
    EXPECT_EQ(runs[2].style.size, 10.0f);
    EXPECT_EQ(RichText::StripTags("<b>a</b><size=3>b</size>"), "ab");
    // With false as the last argument, tags are not interpreted and come back as text in a single
    // run.
    auto raw = RichText::Parse("<b>a</b>", base, false);
    ASSERT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw[0].text, "<b>a</b>");
}

class DrawnLabelTest : public LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before a backend is created. TearDown still runs after a skip, and then clears a backend
        // that was never set.
        if (IsSkipped())
            return;
        Screen::SetSize({320, 180});
        auto backend = SoftwareBackend::Create(320, 180);
        ASSERT_TRUE(backend);
        Graphics::SetBackend(std::move(backend));
    }
    void TearDown() override {
        Graphics::SetBackend(nullptr);
        LabelTest::TearDown();
    }
    // Counts pixels whose red exceeds one half. The x1 and y1 bounds are excluded, so neighbouring
    // areas can share an edge without counting a pixel twice.
    int LitPixels(const Texture2D& frame, int x0, int y0, int x1, int y1) {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                lit += frame.GetPixel(x, y).r > 0.5f ? 1 : 0;
        return lit;
    }
};

TEST_F(DrawnLabelTest, LatinAndHangulTextIsDrawnInsideTheRectangle) {
    auto* label = Rect("Label", {160, 90}, {300, 60})->GetGameObject()->AddComponent<Label>();
    label->SetText("Cat 고양이");
    label->SetFontSize(32.0f);
    label->SetAlignment(TextAlignment::Center);
    world.StepFrames(1);
    auto frame = Graphics::Capture();
    ASSERT_TRUE(frame);
    // The label covers x 10 to 310 and y 60 to 120, and its height is centred in the frame, so the
    // rows are the same counted from top or bottom. The empty bands checked next leave 5 pixels of
    // slack on each side.
    EXPECT_GT(LitPixels(*frame, 10, 60, 310, 120), 200);
    EXPECT_EQ(LitPixels(*frame, 0, 0, 320, 55), 0);
    EXPECT_EQ(LitPixels(*frame, 0, 125, 320, 180), 0);
}

TEST_F(DrawnLabelTest, UnchangedLabelsAreNotRasterisedAgain) {
    auto* label = Rect("Label", {160, 90}, {300, 60})->GetGameObject()->AddComponent<Label>();
    label->SetText("Unchanged 그대로");
    world.StepFrames(1);
    // Taken after the first frame, when the text has been rasterised once. The counter is static
    // and may include other tests' work, so only differences from this value mean anything.
    std::size_t after = TextRunCache::RasterisedCount();
    world.StepFrames(5);
    EXPECT_EQ(TextRunCache::RasterisedCount(), after);
    label->SetText("Changed 바뀜");
    world.StepFrames(1);
    EXPECT_GT(TextRunCache::RasterisedCount(), after);
}

TEST_F(DrawnLabelTest, HalfAlphaGroupHalvesTheText) {
    auto* label = Rect("Label", {160, 90}, {300, 60})->GetGameObject()->AddComponent<Label>();
    label->SetText("■■■■");
    label->SetFontSize(40.0f);
    label->SetColor(Color::White());
    world.StepFrames(1);
    auto full = Graphics::Capture();
    // The brightest pixel of one row is compared, so the test need not know where the glyphs lie.
    // Solid squares make sure that the row crosses fully covered pixels.
    float fullMax = 0.0f;
    for (int x = 0; x < 320; ++x)
        fullMax = std::max(fullMax, full->GetPixel(x, 95).r);
    label->GetGameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    world.StepFrames(1);
    auto half = Graphics::Capture();
    float halfMax = 0.0f;
    for (int x = 0; x < 320; ++x)
        halfMax = std::max(halfMax, half->GetPixel(x, 95).r);
    EXPECT_GT(fullMax, 0.9f);
    EXPECT_NEAR(halfMax, 0.5f, 0.06f);
}

} // namespace

namespace {

TEST_F(DrawnLabelTest, MaxVisibleCharactersRevealsWithoutMovingText) {
    auto* label = Rect("Label", {160, 90}, {300, 60})->GetGameObject()->AddComponent<Label>();
    label->SetText("<b>AB</b>CD 고양");
    label->SetFontSize(32.0f);
    // Four letters, a space and two syllables make 7. The bold tags are not counted, so a visible
    // limit of 3 means A, B and C.
    EXPECT_EQ(label->CharacterCount(), 7);
    // Sets the limit, draws a frame and returns which columns hold a lit pixel in rows 40 to 139.
    // Columns are enough here, because a shift of the text would show sideways.
    auto litColumns = [&](int maxVisible) {
        label->SetMaxVisibleCharacters(maxVisible);
        world.StepFrames(1);
        auto frame = Graphics::Capture();
        std::vector<bool> columns(320, false);
        for (int x = 0; x < 320; ++x)
            for (int y = 40; y < 140; ++y)
                columns[x] = columns[x] || frame->GetPixel(x, y).r > 0.5f;
        return columns;
    };
    auto none = litColumns(0);
    auto three = litColumns(3);
    // A limit of -1 shows the whole text and serves as the reference for the partial one.
    auto all = litColumns(-1);
    EXPECT_EQ(std::count(none.begin(), none.end(), true), 0);
    int lastThree = 0, lastAll = 0;
    for (int x = 0; x < 320; ++x) {
        if (three[x]) {
            lastThree = x;
            EXPECT_TRUE(all[x]) << "a revealed column is lit in the full text too, at x " << x;
        }
        if (all[x])
            lastAll = x;
    }
    EXPECT_GT(lastThree, 0);
    // D, the space and both syllables come after the first three characters, so the full text must
    // reach clearly further right.
    EXPECT_GT(lastAll, lastThree + 20);
}

} // namespace

namespace {

// Uses the plain UI fixture, so it runs even where the default fonts are not installed.
TEST_F(UiTest, MissingFontIsReportedOnceAndDrawsNothing) {
    FontAsset missing;
    missing.fontFile = "NoSuchFace.ttf";
    missing.boldFontFile = "";
    std::string error;
    EXPECT_TRUE(FontLibrary::Resolve("NoSuchFace.ttf", &error).empty());
    EXPECT_NE(error.find("NoSuchFace.ttf"), std::string::npos);
    // A name with a directory part is refused with an error about the file name, unlike a simple
    // name that is just not found.
    EXPECT_TRUE(FontLibrary::Resolve("../../etc/passwd", &error).empty());
    EXPECT_NE(error.find("file name"), std::string::npos);
    auto* label = Rect("Label", {100, 100}, {200, 50})->GetGameObject()->AddComponent<Label>();
    label->SetFont(&missing);
    label->SetText("cat");
    // Measures repeatedly, because a failed lookup must give zero width each time without adding
    // an error line for every attempt.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(label->PreferredWidth(), 0.0f);
    int errors = 0;
    for (const auto& line : world.LogLines())
        errors += line.level == LogLevel::Error ? 1 : 0;
    EXPECT_LE(errors, 1);
}

} // namespace
