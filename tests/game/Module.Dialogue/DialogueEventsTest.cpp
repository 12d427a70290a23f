/*
 * Covers the events that dialogue text can trigger while it types. A message with a name and
 * parameters goes from a speaker box's typewriter to the event handler, which passes it to the
 * receivers whose key matches; sound actions look up an effect by name instead. Some tests send
 * the message through a box, others call the handler, a receiver or an action directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogueRig.h"
#include "game/Scripts/Module.Dialogue/CustomEvent/Data/CustomAction_SFX.h"
#include "game/Scripts/Module.Dialogue/CustomEvent/Object/DialogueEventObject_SetEnable.h"
#include "game/Scripts/Module.Dialogue/CustomEvent/Object/DialogueEventObject_Timeline.h"

using Tovrin::Module::Dialogue::CustomEvent::DialogueEventHandler;
using Tovrin::Module::Dialogue::CustomEvent::Object::DialogueEventObject_SetEnable;
using Tovrin::Testing::DialogueRig;

namespace {

TEST(DialogueEvents, NumbersParseWholeOrFallBackToTheDefault) {
    // Index 5, "3x", has trailing text and falls back as a whole instead of giving 3. Indices 6
    // and -1 lie outside the list and fall back too. The default 7 is not in the list, so a
    // fallback cannot be mistaken for a parsed value.
    const std::vector<std::string> p = {"1.5", "", "abc", "12.9", "-2", "3x"};
    struct Case {
        int index;
        float expected;
    };
    for (const Case& c : std::vector<Case>{
             {0, 1.5f}, {1, 7.0f}, {2, 7.0f}, {3, 12.9f}, {4, -2.0f}, {5, 7.0f}, {6, 7.0f}, {-1, 7.0f}}) {
        SCOPED_TRACE(c.index);
        EXPECT_FLOAT_EQ(DialogueEventHandler::ParseFloatOrDefault(p, c.index, 7.0f), c.expected);
    }
}

// What the speaker box's inline messages switch, by message shape.
TEST(DialogueEvents, SetEnableMessagesNeedThreeParametersAndReadAnythingButTrueAsFalse) {
    struct Case {
        std::vector<std::string> parameters;
        bool reached; // the receiver acted
        bool on;
    };
    // The parameters are key, number and switch. An unreadable number such as "x" does not stop
    // the event, but two or four parameters do, and so does a key that is not "door".
    const std::vector<Case> cases = {
        {{"door", "0", "true"}, true, true}, {{"door", "0", "TRUE"}, true, true},
        {{"door", "0", ""}, true, false},    {{"door", "x", "yes"}, true, false},
        {{"door", "0"}, false, false},       {{"door", "0", "true", "x"}, false, false},
        {{"", "0", "true"}, false, false},   {{"other", "0", "true"}, false, false},
    };
    for (const Case& c : cases) {
        DialogueRig rig;
        auto* target = Engine::GameObject::Create("Target");
        auto* spare = Engine::GameObject::Create("Spare");
        target->SetActive(false);
        auto* r = Engine::GameObject::Create("Receiver")->AddComponent<DialogueEventObject_SetEnable>();
        r->key = "door";
        r->targets.emplace_back(target);
        r->targetsToDisable.emplace_back(spare);
        // Starting from the opposite state shows whether the message reached it.
        target->SetActive(!c.on);
        rig.Box(0)->OnTypewriterMessage({"set_enable", c.parameters, 0});
        // Gives the receiver time to act, since it need not switch its targets within the call.
        rig.world->StepFrames(2);
        SCOPED_TRACE(c.parameters.size());
        EXPECT_EQ(target->ActiveSelf(), c.reached ? c.on : !c.on);
        EXPECT_EQ(spare->ActiveSelf(), !c.reached) << "the spare target goes off on every event";
    }
}

// A key does not have to be unique: one call to the handler must reach every receiver that carries
// it.
TEST(DialogueEvents, TwoReceiversWithOneKeyBothReact) {
    DialogueRig rig;
    std::vector<Engine::GameObject*> targets;
    for (int i = 0; i < 2; ++i) {
        auto* t = Engine::GameObject::Create("Target" + std::to_string(i));
        t->SetActive(false);
        auto* r = Engine::GameObject::Create("Receiver")->AddComponent<DialogueEventObject_SetEnable>();
        r->key = "lamp";
        r->targets.emplace_back(t);
        targets.push_back(t);
    }
    DialogueEventHandler* events = nullptr;
    ASSERT_TRUE(DialogueEventHandler::TryGetInstance(events));
    events->SetEnable("lamp", 0.0f, true);
    rig.world->StepFrames(2);
    EXPECT_TRUE(targets[0]->ActiveSelf());
    EXPECT_TRUE(targets[1]->ActiveSelf());
}

TEST(DialogueEvents, ATimelineReceiverAnswersItsKeyEvenWithoutADirector) {
    Engine::Testing::HeadlessWorld world;
    auto* r =
        Engine::GameObject::Create("T")
            ->AddComponent<Tovrin::Module::Dialogue::CustomEvent::Object::DialogueEventObject_Timeline>();
    r->key = "pan";
    // A non-null marker that must never be dereferenced. It shows that the call itself writes
    // null, both on a match and on a miss. A true result therefore means that the key matched, and
    // a caller still has to check the pointer.
    Engine::Timeline::PlayableDirector* d = reinterpret_cast<Engine::Timeline::PlayableDirector*>(1);
    EXPECT_TRUE(r->TryGetDirector("pan", d));
    EXPECT_EQ(d, nullptr);
    d = reinterpret_cast<Engine::Timeline::PlayableDirector*>(1);
    EXPECT_FALSE(r->TryGetDirector("Pan", d)) << "keys compare exactly";
    EXPECT_EQ(d, nullptr);
}

TEST(DialogueEvents, ASoundActionPlaysTheNamedEffectOnceAndNothingForAnUnknownName) {
    // The sound and its list are declared before the rig, so they are still alive when the world
    // with the holder goes.
    Tovrin::Testing::CountingSound meow("Meow");
    Brasko::DataAssets::AudioRefList effects;
    effects.list = {&meow};
    DialogueRig rig;
    // The tables are built when a holder wakes, so this one gets its list first.
    auto* holder = Engine::GameObject::Create("Holder2");
    holder->SetActive(false);
    auto* second = holder->AddComponent<Tovrin::Module::Dialogue::Component::DialogueResourceHolder>();
    second->sfxList = &effects;
    holder->SetActive(true);
    DialogueEventHandler* events = nullptr;
    ASSERT_TRUE(DialogueEventHandler::TryGetInstance(events));
    // Replaces the rig's own holder, which has no effect list.
    events->resourceHolder = second;
    Tovrin::Module::Dialogue::CustomEvent::Data::CustomAction_SFX action;
    Engine::Text::Typewriter& tw = *rig.Box(0)->typewriter;
    // A known name, an unknown one and no name at all; together they must add up to a single play.
    for (const std::vector<std::string>& p : {std::vector<std::string>{"Meow"}, {"Bark"}, {}}) {
        auto done = action.DoAction({"sfx", p, 0}, tw);
        EXPECT_TRUE(done.IsCompleted()) << "typing goes straight on";
    }
    EXPECT_EQ(meow.plays, 1);
}

} // namespace
