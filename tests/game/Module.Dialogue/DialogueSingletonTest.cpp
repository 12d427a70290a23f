/*
 * Plays short dialogues through DialogueSingleton on a DialogueRig and checks what shows on screen
 * and what the caller gets back. A test builds a dialogue from keys into a text table, opens it,
 * then alternates between letting world time run and clicking, reading the boxes, the shared line
 * index and the pause flag in between. Time moves when a test steps it, so a delay can be checked
 * shortly before and after it ends. A click advances only from a line at rest: during a slide it
 * is ignored and during typing it just completes the text, so Settle comes before a click that is
 * meant to move on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogueRig.h"
#include "framework/Runtime/Utility/PauseHolds.h"
#include "game/Scripts/Module.Dialogue/CustomEvent/Object/DialogueEventObject_SetEnable.h"
#include "game/Scripts/Module.Dialogue/CustomEvent/Object/DialogueEventObject_Timeline.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/TimelineAsset.h"

using Tovrin::Module::Dialogue::DialogueSingleton;
using Tovrin::Testing::DialogueRig;

namespace {

// Maps text keys to displayed text; a dialogue line names a speaker key and a text key from here.
// The braces hold inline messages that fire from within the line: in "Door" the receiver key is
// door, the delay 0.5 s and the state to set true.
const std::vector<std::pair<std::string, std::string>> Texts = {
    {"Nabi", "Nabi"},
    {"Tom", "Tom"},
    {"Hi", "Hi."},
    {"Go", "Go on"},
    {"Door", "Open{msg:set_enable|door|0.5|true} it now"},
    {"Mark", "Look{msg:timeline|pan} there"},
    {"Korean", "안녕 나비"},
};

TEST(DialoguePlayer, AOneLineDialogueShowsClosesOnTheClickAndCallsBackAfterItsPostDelay) {
    DialogueRig rig(Texts);
    auto* d = rig.MakeDialogue("One", {{"Nabi", "Hi"}}, 0.5f);
    int calls = 0;
    DialogueSingleton::Open(
        d, [&] { ++calls; }, true);
    EXPECT_TRUE(DialogueSingleton::IsActivated());
    // Checked with no frame stepped since Open, so the flag and the index must be set inside the
    // call itself.
    EXPECT_TRUE(rig.paused.Value());
    EXPECT_EQ(rig.dialogueIndex.Value(), 0);
    rig.Settle();
    EXPECT_EQ(rig.Box(0)->typewriter->LabelText(), "Hi.");
    EXPECT_TRUE(rig.Box(0)->indicator->ActiveSelf()) << "the continue marker shows once the text is typed";
    rig.Click();
    EXPECT_EQ(rig.dialogueIndex.Value(), 1) << "past the last line the index is the line count";
    rig.world->StepSeconds(0.25 + 0.25); // the box slides out, then part of the post delay
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(DialogueSingleton::IsActivated()) << "still closing";
    // The close is the slide out plus the 0.5 s post delay. At 0.5 s in all it must still be
    // running, and at 1.0 s it must be over, so the callback falls between the two checks.
    rig.world->StepSeconds(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(DialogueSingleton::IsActivated());
    EXPECT_FALSE(rig.paused.Value());
    // With the dialogue gone this click has nothing to advance; a callback still stored after the
    // close would show up as a second call.
    rig.Click();
    rig.world->StepSeconds(1);
    EXPECT_EQ(calls, 1) << "the callback runs once and is dropped";
}

TEST(DialoguePlayer, AClickDuringTypingCompletesTheLineAndFiresItsRemainingEventsWithoutAdvancing) {
    DialogueRig rig(Texts);
    auto* door = Engine::GameObject::Create("Door");
    // The door starts inactive so that only the message can account for it being active later.
    door->SetActive(false);
    auto* receiver =
        Engine::GameObject::Create("DoorReceiver")
            ->AddComponent<Tovrin::Module::Dialogue::CustomEvent::Object::DialogueEventObject_SetEnable>();
    receiver->key = "door";
    receiver->targets.emplace_back(door);
    receiver->additionalDelay = 1.0f;
    auto* d = rig.MakeDialogue("Two", {{"Nabi", "Door"}, {"Nabi", "Go"}});
    DialogueSingleton::Open(d, nullptr, true);
    // The box slides in before any text is typed, and a click in that slide would be ignored. The
    // test therefore waits for typing to begin, giving up after 200 steps.
    rig.world->StepUntil([&] { return rig.Box(0)->typewriter->IsTyping(); }, 200);
    rig.Click();
    EXPECT_FALSE(rig.Box(0)->typewriter->IsTyping());
    EXPECT_EQ(rig.dialogueIndex.Value(), 0) << "the click completed the line and did not advance";
    // The switch is due 0.5 + 1 = 1.5 s after the click fired the message. This step ends at 1.25
    // s, before it, and the next ends at 1.75 s, after it.
    rig.world->StepSeconds(1.25);
    EXPECT_FALSE(door->ActiveSelf()) << "the switch waits its delay plus the receiver's own";
    rig.world->StepSeconds(0.5);
    EXPECT_TRUE(door->ActiveSelf()) << "the skipped message reached the receiver: 0.5 + 1 s";
    // The text is already complete, so this second click is the one that advances.
    rig.Click();
    EXPECT_EQ(rig.dialogueIndex.Value(), 1);
}

TEST(DialoguePlayer, SpeakersRotateThroughTheBoxesAndTheWaitingBoxGoesToTheBack) {
    DialogueRig rig(Texts);
    auto* d = rig.MakeDialogue("Talk", {{"Nabi", "Hi"}, {"Tom", "Go"}, {"Tom", "Hi"}, {"Nabi", "Go"}});
    DialogueSingleton::Open(d, nullptr, true);
    struct Step {
        int front;
        bool otherShown;
    };
    // Expected box per line for Nabi, Tom, Tom, Nabi. Nabi takes box 0 while box 1 is still
    // hidden, Tom brings in box 1, his second line stays there, and Nabi returns to box 0. Once
    // both have spoken, the other box stays visible.
    const std::vector<Step> steps = {{0, false}, {1, true}, {1, true}, {0, true}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        rig.Settle();
        const int front = steps[i].front;
        // There are two boxes, so the one not speaking is 1 - front.
        const int back = 1 - front;
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_EQ(rig.player->currGroupId, front);
        EXPECT_TRUE(rig.BoxShown(front));
        EXPECT_EQ(rig.BoxShown(back), steps[i].otherShown);
        EXPECT_FLOAT_EQ(rig.Box(front)->GetTransform()->LocalPosition().y, -200.0f);
        EXPECT_FLOAT_EQ(rig.Box(front)->images[0]->GetColor().r, 1.0f);
        EXPECT_EQ(rig.Box(front)->GetTransform()->GetSiblingIndex(), 1) << "the speaker is drawn on top";
        if (steps[i].otherShown) {
            EXPECT_FLOAT_EQ(rig.Box(back)->GetTransform()->LocalPosition().y, -150.0f);
            EXPECT_FLOAT_EQ(rig.Box(back)->GetTransform()->LocalScale().x, 0.9f);
            EXPECT_FLOAT_EQ(rig.Box(back)->images[0]->GetColor().r, 0.5f);
            EXPECT_FLOAT_EQ(rig.Box(back)->nameTag->GetColor().r, 0.5f) << "the default tag colours";
        }
        rig.Click();
    }
}

TEST(DialoguePlayer, ClicksDuringABoxTweenOrAScheduledDelayAreIgnored) {
    DialogueRig rig(Texts);
    auto* d = rig.MakeDialogue("Three", {{"Nabi", "Hi"}, {"Tom", "Hi"}, {"Nabi", "Hi"}});
    DialogueSingleton::Open(d, nullptr, true);
    rig.world->StepFrames(2);
    // Stops the test if the slide is already over; the two clicks below would then act on the line
    // and prove nothing about a tween.
    ASSERT_TRUE(rig.player->IsAnimPlaying());
    rig.Click();
    rig.Click();
    EXPECT_EQ(rig.dialogueIndex.Value(), 0) << "the sliding box takes no click";
    rig.Settle();
    // Scheduled inside the line step, as the epilogue does from the line index.
    auto scheduling = rig.dialogueIndex.AddListener([&](int v, int) {
        if (v == 1)
            rig.player->ScheduleDelay(0.5f);
    });
    rig.Click();
    EXPECT_EQ(rig.dialogueIndex.Value(), 1);
    EXPECT_TRUE(rig.player->IsDelayLocked());
    // Halfway through the 0.5 s pause, so the click that follows lands while the delay lock is
    // held.
    rig.world->StepSeconds(0.25);
    rig.Click();
    EXPECT_EQ(rig.dialogueIndex.Value(), 1) << "no click during the pause";
    EXPECT_FALSE(rig.BoxShown(1)) << "the next line waits for the pause";
    rig.Settle();
    EXPECT_TRUE(rig.BoxShown(1));
    EXPECT_FALSE(rig.player->IsDelayLocked());
}

TEST(DialoguePlayer, SkipPassesTheLastIndexThenTheCountAndCloses) {
    for (int at : {0, 1, 2}) {
        SCOPED_TRACE("skip on line " + std::to_string(at));
        // A new rig per pass gives each skip its own index variable and player, so no state
        // carries over from the previous starting line.
        DialogueRig rig(Texts);
        auto* d = rig.MakeDialogue("Skip", {{"Nabi", "Hi"}, {"Tom", "Go"}, {"Nabi", "Hi"}, {"Tom", "Go"}});
        std::vector<int> seen;
        auto listening = rig.dialogueIndex.AddListener([&](int v, int) { seen.push_back(v); });
        int calls = 0;
        DialogueSingleton::Open(
            d, [&] { ++calls; }, true);
        for (int i = 0; i < at; ++i) {
            rig.Settle();
            rig.Click();
        }
        rig.Settle();
        rig.player->OnClickSkip();
        std::vector<int> expected;
        for (int i = 1; i <= at; ++i)
            expected.push_back(i);
        if (at < 3)
            expected.push_back(3);
        expected.push_back(4);
        EXPECT_EQ(seen, expected);
        rig.world->StepSeconds(1);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(DialogueSingleton::IsActivated());
    }
}

TEST(DialoguePlayer, WithoutAPlayerOrWithoutLinesNothingShowsAndNothingCallsBack) {
    DialogueRig rig(Texts);
    auto* empty = rig.MakeDialogue("Empty", {});
    int calls = 0;
    DialogueSingleton::Open(
        empty, [&] { ++calls; }, true);
    DialogueSingleton::Open(
        nullptr, [&] { ++calls; }, true);
    EXPECT_FALSE(DialogueSingleton::IsActivated());
    EXPECT_FALSE(rig.paused.Value());
    // Removes the player, so the last Open has a valid dialogue but nothing to show it.
    Engine::DestroyImmediate(rig.player->GetGameObject());
    DialogueSingleton::Open(
        rig.MakeDialogue("One", {{"Nabi", "Hi"}}), [&] { ++calls; }, true);
    // Two seconds leave room for a callback that would arrive late rather than inside Open.
    rig.world->StepSeconds(2);
    EXPECT_FALSE(DialogueSingleton::IsActivated());
    EXPECT_FALSE(rig.paused.Value());
    EXPECT_EQ(calls, 0);
}

TEST(DialoguePlayer, ASecondOpenReplacesTheFirstAndBothCallbacksRunAtItsClose) {
    DialogueRig rig(Texts);
    auto* first = rig.MakeDialogue("First", {{"Nabi", "Hi"}}, 0.5f);
    auto* second = rig.MakeDialogue("Second", {{"Tom", "Go"}, {"Tom", "Hi"}});
    std::vector<std::string> calls;
    DialogueSingleton::Open(
        first, [&] { calls.push_back("first"); }, true);
    rig.Settle();
    rig.Click(); // the first dialogue starts closing
    // A few frames into the slide out, well before the first dialogue's close can finish and run
    // its callback.
    rig.world->StepFrames(4);
    DialogueSingleton::Open(
        second, [&] { calls.push_back("second"); }, true);
    // Longer than the rest of the first close, including its 0.5 s post delay. Had its steps
    // survived the second Open, they would have deactivated the player and run the callbacks by
    // now.
    rig.world->StepSeconds(1.5);
    EXPECT_TRUE(DialogueSingleton::IsActivated()) << "the first close's steps were stopped by the open";
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(rig.player->currDialogue, second);
    EXPECT_EQ(rig.dialogueIndex.Value(), 0);
    rig.Settle();
    rig.Click();
    rig.Settle();
    rig.Click();
    rig.world->StepSeconds(1);
    // The replaced dialogue's callback is not lost: it waits with the second one, and both run in
    // the order they were opened.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST(DialoguePlayer, ADialogueOpenedFromACallbackKeepsItsOwnCallbackAndThePause) {
    DialogueRig rig(Texts);
    auto* first = rig.MakeDialogue("First", {{"Nabi", "Hi"}});
    auto* chained = rig.MakeDialogue("Chained", {{"Tom", "Go"}});
    int chainedCalls = 0;
    DialogueSingleton::Open(
        first,
        [&] {
            // This Open happens while the first dialogue's callbacks are being run. The callback
            // it adds must outlive the dropping of those already run, and the pause it takes must
            // outlive the first one's release.
            DialogueSingleton::Open(
                chained, [&] { ++chainedCalls; }, true);
        },
        true);
    rig.Settle();
    rig.Click();
    rig.world->StepSeconds(0.5);
    EXPECT_EQ(rig.player->currDialogue, chained);
    EXPECT_TRUE(rig.paused.Value()) << "the chained dialogue holds the pause";
    rig.Settle();
    rig.Click();
    rig.world->StepSeconds(0.5);
    EXPECT_EQ(chainedCalls, 1);
    EXPECT_FALSE(rig.paused.Value());
}

TEST(DialoguePlayer, ClosingLeavesThePauseToAnotherHolderOfTheFlag) {
    DialogueRig rig(Texts);
    constexpr int popups = -12345; // stands for the popup layers' hold
    DialogueSingleton::Open(rig.MakeDialogue("One", {{"Nabi", "Hi"}}), nullptr, true);
    // Adds a second hold on the same flag under its own id. The flag drops only when the last hold
    // is released, so the dialogue's close alone must not clear it.
    Brasko::Utility::PauseHolds::Set(&rig.paused, popups, true);
    rig.Settle();
    rig.Click();
    rig.world->StepSeconds(0.5);
    EXPECT_FALSE(DialogueSingleton::IsActivated());
    EXPECT_TRUE(rig.paused.Value()) << "a popup is still open";
    Brasko::Utility::PauseHolds::Set(&rig.paused, popups, false);
    EXPECT_FALSE(rig.paused.Value());
}

TEST(DialoguePlayer, TypingSoundsSkipListedCharactersLineFeedsAndSkippedText) {
    struct Case {
        const char* text;
        bool clickEarly;
        int sounds;
    };
    // The count goes by character, not by byte: "Hi. Ho" has six characters less two listed ones,
    // giving 4, and the Korean text has four syllables, each of several bytes, plus a silent
    // space.
    const std::vector<Case> cases = {
        {"Hi. Ho", false, 4},    // the space and the full stop are listed
        {"A\nB", false, 2},      // line feeds never sound
        {"안녕 나비", false, 4}, // each Hangul syllable sounds once
        {"abcdefghij", true, 1}, // the characters shown by the click make no sound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DialogueRig rig({{"Nabi", "Nabi"}, {"T", c.text}});
        DialogueSingleton::Open(rig.MakeDialogue("S", {{"Nabi", "T"}}), nullptr, true);
        // Stops as soon as typing begins, when one character has sounded; an early click at this
        // point leaves the count at 1 for the ten-letter text.
        rig.world->StepUntil([&] { return rig.Box(0)->typewriter->IsTyping(); }, 200);
        if (c.clickEarly)
            rig.Click();
        rig.Settle();
        EXPECT_EQ(rig.typing.plays, c.sounds);
        EXPECT_EQ(rig.tomTyping.plays, 0) << "Nabi has no sound of her own: the default one plays";
    }
}

TEST(DialoguePlayer, ASpeakersOwnTypingSoundAndPortraitAreUsed) {
    DialogueRig rig(Texts);
    DialogueSingleton::Open(rig.MakeDialogue("T", {{"Tom", "Go"}}), nullptr, true);
    rig.Settle();
    EXPECT_EQ(rig.tomTyping.plays, 4); // "Go on" without its space
    EXPECT_EQ(rig.typing.plays, 0);
    // Tom speaks first here and so gets box 0: boxes go by order of speaking and are not tied to a
    // speaker.
    EXPECT_EQ(rig.Box(0)->portraitImg->GetSprite(), &rig.portraitTom);
    EXPECT_TRUE(rig.Box(0)->portraitImg->GetGameObject()->ActiveSelf());
}

TEST(DialoguePlayer, ATimelineScheduledInALinePlaysAfterTheClickWithTheBoxesHidden) {
    DialogueRig rig(Texts);
    Engine::Timeline::TimelineAsset timeline;
    Engine::Timeline::TimelineTrack track;
    track.kind = Engine::Timeline::TrackKind::Marker;
    // The marker at 1.0 s gives the timeline its length, as the track holds nothing else.
    track.markers.push_back({1.0, "end"});
    timeline.tracks.push_back(track);
    auto* holder = Engine::GameObject::Create("Pan");
    // The object stays inactive while the director and the receiver are set up, so that enabling
    // it finds the timeline and the key "pan" in place.
    holder->SetActive(false);
    auto* director = holder->AddComponent<Engine::Timeline::PlayableDirector>();
    director->SetTimeline(&timeline);
    holder->AddComponent<Tovrin::Module::Dialogue::CustomEvent::Object::DialogueEventObject_Timeline>()->key =
        "pan";
    holder->SetActive(true);
    int calls = 0;
    DialogueSingleton::Open(
        rig.MakeDialogue("TL", {{"Nabi", "Mark"}}), [&] { ++calls; }, true);
    rig.Settle();
    EXPECT_EQ(rig.player->scheduledTimelineKey, "pan") << "scheduled by the message, not played";
    EXPECT_FALSE(director->IsPlaying());
    rig.Click();
    EXPECT_TRUE(rig.player->isTimelinePlaying);
    rig.world->StepSeconds(0.5);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_FLOAT_EQ(rig.player->dlgPivot->Alpha(), 0.0f) << "the boxes are hidden around the timeline";
    // This click lands while the timeline plays. The single callback checked below shows that it
    // neither closes the dialogue twice nor loses the close.
    rig.Click();
    // Brings the time since the first click to 1.75 s, past the 1.0 s timeline and the close after
    // it.
    rig.world->StepSeconds(1.25);
    EXPECT_EQ(calls, 1) << "the close follows the timeline";
}

} // namespace
