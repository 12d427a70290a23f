/*
 * Tests the typewriter that reveals a label's text one character at a time and reports messages
 * and actions written into that text. The parser test turns a script's steps into a readable
 * string and compares it with the expected one. The fixture tests run a real Typewriter and Label
 * in a headless world; reports are appended to one log string, and the frame of each shown
 * character goes into a list, so order and timing can both be checked. Frames last 1/64 s, which
 * makes the delays used here whole numbers of frames. The last test loads the components from
 * scene JSON instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tasks/CompletionSource.h"
#include "platform/text/Typewriter.h"
#include "platform/text/TypewriterAction.h"
#include "platform/text/TypewriterScript.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

using namespace Engine;
using namespace Engine::Text;

namespace {

// Encodes in one to three bytes, so it is meant for code points up to U+FFFF, which covers the
// Hangul and accented letters here. U+AC01 (각) gives EA B0 81: the top four bits, then two groups
// of six.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// An empty parameter still leaves its comma, so two empty ones read as "(,)" and cannot be
// mistaken for none.
std::string Describe(const TypewriterMessage& m) {
    std::string text = m.name + "(";
    for (std::size_t i = 0; i < m.parameters.size(); ++i)
        text += (i ? "," : "") + m.parameters[i];
    return text + ")";
}

// "H i [msg:name(a,b)] ..." with waits and speeds as "[wait 0.5]".
std::string Describe(const TypewriterScript& script) {
    using Kind = TypewriterScript::StepKind;
    std::string out;
    for (const auto& s : script.steps) {
        // The separator goes in front of each step but the first. A space character therefore
        // shows as three spaces in a row, as between "d" and "c" in "R e d   c a t".
        if (!out.empty())
            out += ' ';
        switch (s.kind) {
        case Kind::Character:
            out += s.character == U'\n' ? std::string("\\n") : Utf8(s.character);
            // One typed character may stand for several in the label, or for none. Only counts
            // other than one are written, so "각/3" is a syllable of three jamo and "\n/0" a line
            // break the label does not count.
            if (s.labelCharacters != 1)
                out += "/" + std::to_string(s.labelCharacters);
            break;
        case Kind::Message:
            // The index is the number of characters before the message: 2 for the one after "Hi".
            // Tags themselves do not count.
            out += "[msg:" + Describe(s.message) + "@" + std::to_string(s.message.characterIndex) + "]";
            break;
        case Kind::Action:
            out += "[act:" + Describe(s.message) + "]";
            break;
        case Kind::Wait:
            // std::to_string gives six decimals, so 0.5 becomes "0.500000" and is cut to "0.50".
            // The expected strings must be written with that many digits.
            out += "[wait " + std::to_string(s.value).substr(0, 4) + "]";
            break;
        case Kind::Speed:
            out += "[speed " + std::to_string(s.value).substr(0, 4) + "]";
            break;
        }
    }
    return out;
}

// Markup of the label, such as colour and bold tags, stays in the label text but makes no steps,
// while the typewriter's own tags make steps and leave the text.
TEST(TypewriterScriptTest, TagsAreTakenOutAndCharactersCounted) {
    struct Case {
        const char* source;
        const char* labelText;
        const char* steps;
    };
    // Null steps mark sources whose braces are plain text: a doubled opening brace, an empty
    // message name, an unknown tag, a wait that is not a number, and a tag never closed.
    const Case cases[] = {
        {"Hi{msg:set_anim|Cat|0.5}!", "Hi!", "H i [msg:set_anim(Cat,0.5)@2] !"},
        {"{act:shake}고양이", "고양이", "[act:shake()] 고 양 이"},
        // A syllable written as jamo is one character, reported composed; the label counts its code points.
        {"\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8!", "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8!", "각/3 !"},
        {"e\xCC\x81t\xC3\xA9", "e\xCC\x81t\xC3\xA9", "e/2 t é"},
        {"<color=#FF0000>Red</color> <b>cat</b>", "<color=#FF0000>Red</color> <b>cat</b>", "R e d   c a t"},
        {"a{wait:0.5}b{speed:2}c\nd", "abc\nd", "a [wait 0.50] b [speed 2.00] c \\n/0 d"},
        {"{{msg:x} and {msg:|a} and {nope:1} and {wait:soon}",
         "{msg:x} and {msg:|a} and {nope:1} and {wait:soon}", nullptr},
        {"{msg:timeline||}", "", "[msg:timeline(,)@0]"},
        {"open {msg:x", "open {msg:x", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        auto script = TypewriterScript::Parse(c.source);
        EXPECT_EQ(script.labelText, c.labelText);
        if (c.steps) {
            EXPECT_EQ(Describe(script), c.steps);
        } else {
            // Kept as written: every byte of the text is a character of its own, and there are no other
            // steps.
            EXPECT_EQ(script.characterCount, static_cast<int>(script.steps.size()));
            // Comparing with the byte length works only because these sources are plain ASCII; a
            // Korean text here would need its characters counted instead.
            EXPECT_EQ(script.characterCount, static_cast<int>(std::string(c.labelText).size()));
        }
    }
}

/// Records every report as one line, with the frame it came in.
class TypewriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The typewriter is never given a label here. The tests rely on it driving the Label on
        // its own object, unlike the scene test at the end, which names one on another object.
        auto* go = GameObject::Create("Box");
        go->AddComponent<UI::RectTransform>();
        label = go->AddComponent<UI::Label>();
        typewriter = go->AddComponent<Typewriter>();
        typewriter->charactersPerSecond = 16.0f; // one character every 4 frames of 1/64 s
        subs.push_back(typewriter->onTypingStarted.AddListener([this] { Record("start"); }));
        subs.push_back(typewriter->onTextShowed.AddListener([this] { Record("shown"); }));
        // Only shown characters add to the frame list, so its entries line up with the characters
        // of the text and not with the log.
        subs.push_back(typewriter->onCharacterVisible.AddListener([this](char32_t c) {
            Record(Utf8(c));
            frames.push_back(frame);
        }));
        subs.push_back(typewriter->onMessage.AddListener(
            [this](const TypewriterMessage& m) { Record("msg:" + Describe(m)); }));
        subs.push_back(typewriter->onAction.AddListener(
            [this](const TypewriterMessage& m) { Record("act:" + Describe(m)); }));
        subs.push_back(typewriter->onTextDisappeared.AddListener([this] { Record("gone"); }));
    }
    // Puts all reports on one line, so a single string comparison checks both their order and that
    // nothing extra came.
    void Record(const std::string& line) { log += (log.empty() ? "" : " ") + line; }
    // The counter goes up before the world steps, so a report made during the first frame is
    // recorded as frame 1. Frame 0 is left for what StartTyping reports before any frame runs.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            world.StepFrames(1);
        }
    }
    // ShowText only sets the text and hides it; nothing is revealed until StartTyping.
    void Type(const std::string& text) {
        typewriter->ShowText(text);
        typewriter->StartTyping();
    }

    Testing::HeadlessWorld world;
    UI::Label* label = nullptr;
    Typewriter* typewriter = nullptr;
    std::vector<Subscription> subs;
    std::string log;
    std::vector<int> frames;
    int frame = 0;
};

/// An action that waits until the test lets it finish, or finishes at once.
class HoldingAction : public TypewriterAction {
public:
    // The call is noted before any waiting, so a test can tell that an action began even while it
    // is held. The gate is read only when hold is set, and must be set by then.
    Tasks::Task<void> DoAction(const TypewriterMessage& call, Typewriter&) const override {
        calls.push_back(Describe(call));
        if (!hold)
            co_return;
        co_await gate->GetTask();
    }
    // Mutable because DoAction is const but has to record its calls.
    mutable std::vector<std::string> calls;
    bool hold = false;
    // Not owned; the test keeps the source alive and finishes the action by setting its result.
    Tasks::CompletionSource<void>* gate = nullptr;
};

TEST_F(TypewriterTest, ReportsComeInTextOrderInBothLanguages) {
    HoldingAction sfx;
    sfx.tag = "sfx";
    typewriter->actions = {&sfx};
    Type("Hi{msg:set_anim|Cat|0.5}, 나비{act:sfx|meow}야{msg:timeline}");
    EXPECT_EQ(log, "start H"); // the first character shows at once
    EXPECT_EQ(label->Text(), "Hi, 나비야");
    EXPECT_EQ(label->MaxVisibleCharacters(), 1);
    EXPECT_TRUE(typewriter->IsTyping());
    // Seven characters need six intervals of 4 frames, so 64 frames leave plenty of time for the
    // message at the very end and the final "shown".
    Step(64);
    EXPECT_EQ(log, "start H i msg:set_anim(Cat,0.5) ,   나 비 act:sfx(meow) 야 msg:timeline() shown");
    EXPECT_EQ(sfx.calls, std::vector<std::string>{"sfx(meow)"});
    EXPECT_EQ(label->MaxVisibleCharacters(), 7);
    EXPECT_FALSE(typewriter->IsTyping());
    EXPECT_EQ(typewriter->ShownCharacters(), typewriter->CharacterCount());
}

TEST_F(TypewriterTest, CharactersFollowTheSpeedDelaysAndWaits) {
    struct Case {
        const char* text;
        float punctuationDelay;
        std::vector<int> frames; // when each character shows (typing starts at frame 0)
    };
    // With punctuation, "b" comes at 4 + 4 + 16 = 24: the usual interval plus 0.25 s. A wait adds
    // to the interval in the same way, 8 + 32 = 40. A speed tag acts from the interval after the
    // next character: "b" still comes at 4, then "c" at 6, and after the second tag "e" at 10 but
    // "f" at 18.
    const Case cases[] = {
        {"abcd", 0.0f, {0, 4, 8, 12}},
        {"a.b,c", 0.25f, {0, 4, 4 + 4 + 16, 28, 28 + 4 + 16}},
        {"ab{wait:0.5}cd", 0.0f, {0, 4, 8 + 32, 44}},
        {"a{speed:2}bcd{speed:0.5}ef", 0.0f, {0, 4, 6, 8, 10, 18}},
        {"나비야", 0.0f, {0, 4, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        typewriter->punctuationDelay = c.punctuationDelay;
        frames.clear();
        // Each case counts from its own start, since the typewriter and the recorder are shared by
        // all cases. The reset must come before Type, which shows the first character at once.
        frame = 0;
        Type(c.text);
        Step(80);
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(TypewriterTest, ScaledTimeStopsTypingUnlessUnscaled) {
    Time::SetTimeScale(0.0f);
    Type("abc");
    Step(16);
    // The one character is the one StartTyping shows by itself; the 16 frames after it add no
    // scaled time.
    EXPECT_EQ(typewriter->ShownCharacters(), 1);
    // The switch takes effect in the middle of typing: 8 unscaled frames bring two more
    // characters.
    typewriter->useUnscaledTime = true;
    Step(8);
    EXPECT_EQ(typewriter->ShownCharacters(), 3);
    // The time scale is global, so it is put back for the tests that run after this one.
    Time::SetTimeScale(1.0f);
}

TEST_F(TypewriterTest, TypingWaitsForAnAction) {
    HoldingAction pause;
    pause.tag = "pause";
    pause.hold = true;
    Tasks::CompletionSource<void> gate;
    pause.gate = &gate;
    typewriter->actions = {&pause};
    Type("ab{act:pause|1}cd");
    Step(40);
    EXPECT_EQ(log, "start a b act:pause(1)");
    EXPECT_EQ(frames, (std::vector<int>{0, 4}));
    // Finishing the action shows nothing by itself. The typewriter carries on in a later frame,
    // which is why "c" is expected after frame 40.
    gate.SetResult();
    Step(40);
    EXPECT_EQ(log, "start a b act:pause(1) c d shown");
    // Typing goes on one character interval after the action is seen done, not in a burst.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[3] - frames[2], 4);
    EXPECT_GT(frames[2], 40);
}

// Skip reveals the whole text but drops the messages and actions not yet reached. A caller that
// needs them calls FireRemainingEvents first, which reports them in text order without showing
// more characters.
TEST_F(TypewriterTest, SkippingShowsAllAndDropsWhatTypingHadNotReached) {
    struct Case {
        bool fireFirst;
        const char* expected;
    };
    const Case cases[] = {
        {false, "start a shown"},
        {true, "start a msg:one() act:two(x) msg:three(y,z) shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fireFirst);
        HoldingAction two;
        two.tag = "two";
        typewriter->actions = {&two};
        log.clear();
        Type("ab{msg:one}c{act:two|x}d{msg:three|y|z}");
        if (c.fireFirst)
            typewriter->FireRemainingEvents();
        typewriter->Skip();
        EXPECT_EQ(label->MaxVisibleCharacters(), 4);
        EXPECT_FALSE(typewriter->IsTyping());
        // These frames would be enough to type the whole text, so a typewriter still running after
        // the skip would add to the log.
        Step(40);
        EXPECT_EQ(log, c.expected); // nothing more once skipped, and nothing twice
        EXPECT_EQ(two.calls.size(), c.fireFirst ? 1u : 0u);
    }
    // Events fired early are not reported again when typing reaches them.
    log.clear();
    Type("ab{msg:one}c");
    typewriter->FireRemainingEvents();
    Step(40);
    EXPECT_EQ(log, "start a msg:one() b c shown");
}

// Covers the cases where the two counts could drift apart: colour and bold tags, a line break, a
// combining accent, jamo and removed typewriter tags.
TEST_F(TypewriterTest, TheLabelCountsWhatTypingCounts) {
    // The reveal is only right when the label lays out as many characters as typing shows.
    if (UI::FontLibrary::Resolve(UI::FontLibrary::DefaultFont).empty())
        GTEST_SKIP() << "the Nanum fonts are not installed";
    auto* rect = label->GetComponent<UI::RectTransform>();
    // The box is far larger than these short texts need, so its size does not limit what is laid
    // out.
    rect->SetSizeDelta({2000, 400});
    label->SetFontSize(24.0f);
    for (const char* text : {"Hi, <color=#FF0000>나비</color>야{msg:x}!", "고양이\n상자 e\xCC\x81",
                             "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8 <b>cat</b>{wait:0.1}."}) {
        SCOPED_TRACE(text);
        typewriter->ShowText(text);
        typewriter->Skip();
        EXPECT_EQ(label->MaxVisibleCharacters(), label->CharacterCount());
    }
}

TEST_F(TypewriterTest, StoppingAndDisappearing) {
    Type("abcdef");
    Step(8);
    // Stopping keeps what is visible, here "a" at frame 0, "b" at 4 and "c" at 8, and does not
    // report the text as shown.
    typewriter->StopTyping();
    Step(40);
    EXPECT_EQ(log, "start a b c");
    EXPECT_EQ(label->MaxVisibleCharacters(), 3);

    // Disappearing takes characters off the end at the typing pace: one interval of 4 frames goes
    // from 3 to 2. It can be stopped and resumed, and "gone" is reported only once none is left.
    typewriter->StartDisappearing();
    Step(4);
    EXPECT_EQ(label->MaxVisibleCharacters(), 2);
    typewriter->StopDisappearing();
    Step(20);
    EXPECT_EQ(label->MaxVisibleCharacters(), 2);
    typewriter->StartDisappearing();
    Step(20);
    EXPECT_EQ(label->MaxVisibleCharacters(), 0);
    EXPECT_EQ(log, "start a b c gone");

    // A new text is hidden until typed, and typing starts over.
    typewriter->ShowText("xy");
    EXPECT_EQ(label->MaxVisibleCharacters(), 0);
    EXPECT_EQ(label->Text(), "xy");
    typewriter->StartTyping();
    Step(8);
    EXPECT_EQ(log, "start a b c gone start x y shown");
}

} // namespace

namespace {

// The label is on another object and found through the reference, so this checks the stored fields
// and the link as well as the typing.
TEST(TypewriterContentTest, ATypewriterLoadsFromASceneAndTypesItsLabel) {
    Testing::HeadlessWorld world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"$type": "Scene", "objects": [
        {"name": "Text", "transform": {"$type": "RectTransform"}, "components": [{"$type": "Label"}]},
        {"name": "Box", "components": [{"$type": "Typewriter", "label": {"ref": "Text", "component": "Label"},
            "charactersPerSecond": 8, "punctuationCharacters": "!", "punctuationDelay": 0.5,
            "useUnscaledTime": true}]}]})"));
    auto* typewriter = FindObjectOfType<Typewriter>();
    auto* label = FindObjectOfType<UI::Label>();
    ASSERT_TRUE(typewriter && label);
    typewriter->ShowText("Hi! {msg:x}yo");
    typewriter->StartTyping();
    EXPECT_EQ(label->Text(), "Hi! yo");
    world.StepFrames(8); // one character each 8 frames
    EXPECT_EQ(label->MaxVisibleCharacters(), 2);
    world.StepFrames(8); // "!" at frame 16, and the space after it half a second later
    EXPECT_EQ(label->MaxVisibleCharacters(), 3);
    // The space is due at 16 + 8 + 32 = 56: one interval plus the half second after "!". These
    // frames end at 55, one short of it.
    world.StepFrames(8 + 31);
    EXPECT_EQ(label->MaxVisibleCharacters(), 3);
    world.StepFrames(1);
    EXPECT_EQ(label->MaxVisibleCharacters(), 4);
}

} // namespace
