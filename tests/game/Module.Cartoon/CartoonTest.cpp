/*
 * Exercises the cut-scene player: narrations advanced by clicks, the music tied to a cut-scene,
 * the epilogue's panels and the credit roll. Apart from the fast-forward test, the tests build a
 * CartoonRig, start a cut-scene through the static CartoonSingleton::Open with a callback, step
 * the headless world so that typing, tweens and fades can run, and then click or read state. A
 * click on text that is still typing completes that text instead of moving on, so a click meant to
 * advance comes after enough stepping or after an earlier completing click. The end of a cut-scene
 * and its closing are separate: the end runs the callback, while Close deactivates the player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Runtime/Module.Audio/AudioSingleton.h"
#include "framework/Runtime/Module.Audio/Component/AudioPlayerUnit.h"
#include "framework/Runtime/Module.Audio/Component/AudioSourceUnit.h"
#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "game/Module.Dialogue/DialogueRig.h"
#include "game/Scripts/Module.Cartoon/CartoonSingleton.h"
#include "game/Scripts/Module.Cartoon/Component/CartoonModule_NarrationOnly.h"
#include "game/Scripts/Module.Cartoon/Epilogue/CartoonModule_Epilogue.h"
#include "game/Scripts/Module.Cartoon/Epilogue/EpilogueCredit.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Assets.h"
#include "platform/ui/PointerEventData.h"

using Tovrin::Module::Cartoon::CartoonSingleton;
using Tovrin::Module::Cartoon::Architecture::CartoonType;
using Tovrin::Module::Cartoon::Architecture::SO_Cartoon;
using Tovrin::Module::Cartoon::Component::CartoonModule_NarrationOnly;
using Tovrin::Module::Cartoon::Epilogue::CartoonModule_Epilogue;
using Tovrin::Module::Cartoon::Epilogue::EpilogueCredit;
using Tovrin::Testing::DialogueRig;

namespace {

// Pairs of text key and shown text, loaded into the rig's language table. The longest, "Long ago",
// has 8 characters; at the rig's 32 characters per second it types in 8 / 32 = 0.25 s, so a step
// of one second finishes any of them.
const std::vector<std::pair<std::string, std::string>> Texts = {
    {"N0", "Long ago"}, {"N1", "a cat"}, {"N2", "slept"}, {"Nabi", "Nabi"}, {"Hi", "Hi."}};

// The cut-scene player beside a dialogue player, with a narration module and an epilogue module.
class CartoonRig : public DialogueRig {
public:
    // The base constructor has already created the world and the dialogue player when this body
    // runs, so objects can be created here straight away.
    CartoonRig() : DialogueRig(Texts) {
        dimIn.duration = 0.5f;
        dimOut.duration = 0.25f;
        exitConf.duration = 0.25f;
        creditEnd.SetName("CreditEnd");
        auto* root = Engine::GameObject::Create("Cartoon");
        // The whole tree stays inactive until the modules and their references are assigned, so
        // that the components wake fully wired.
        root->SetActive(false);
        cartoon = root->AddComponent<CartoonSingleton>();
        auto* narrationObject = Engine::GameObject::Create("Narration", root);
        Engine::GameObject::Create("Text", narrationObject)->AddComponent<Engine::UI::Label>();
        // "Text" is the first child, so index 0 finds the object that already carries the label;
        // the localized label and the typewriter join it there.
        auto* text = narrationObject->GetTransform()->GetChild(0)->GetGameObject();
        narration = narrationObject->AddComponent<CartoonModule_NarrationOnly>();
        narration->localizedLabel =
            text->AddComponent<Brasko::Module::Localization::Helper::LocalizedLabel>();
        narration->typewriter = text->AddComponent<Engine::Text::Typewriter>();
        narration->typewriter->charactersPerSecond = 32.0f;
        narration->typewriterSfx = &typing;
        cartoon->modules.Set(CartoonType::NarrationOnly, narration);

        auto* epilogueObject = Engine::GameObject::Create("Epilogue", root);
        epilogue = epilogueObject->AddComponent<CartoonModule_Epilogue>();
        for (int key : {0, 2, 4}) {
            auto* panel = Engine::GameObject::Create("Panel" + std::to_string(key), epilogueObject);
            panel->AddComponent<Engine::UI::RectTransform>();
            panel->SetActive(false);
            epilogue->rects.Set(key, panel->GetComponent<Engine::UI::RectTransform>());
        }
        // The two bars of the wipe. Their order matters to the panel test, which expects the first
        // to rest on the left and the second on the right.
        for (int i = 0; i < 2; ++i) {
            auto* dim = Engine::GameObject::Create("Dim" + std::to_string(i), epilogueObject);
            epilogue->dims.emplace_back(dim->AddComponent<Engine::UI::RectTransform>());
        }
        // This is the same variable the rig's dialogue player holds, so the epilogue can follow
        // the current line without a direct link to the player.
        epilogue->dialogueIndex = &dialogueIndex;
        epilogue->dimInConf = &dimIn;
        epilogue->dimOutConf = &dimOut;
        epilogue->heightTweenConfig = &exitConf;
        epilogue->onCreditFinished = &creditEnd;
        epilogue->necklaceIndex = 4;
        epilogue->tomPainDuration = 0.5f;
        epilogue->necklaceDuration = 0.75f;
        cartoon->modules.Set(CartoonType::Epilogue, epilogue);
        root->SetActive(true);
        // One frame after waking lets start-up work finish before a test opens a cut-scene.
        world->StepFrames(1);
    }
    // The rig owns the asset and the caller gets a plain pointer. Because the vector holds
    // unique_ptrs, later calls may grow it without moving assets handed out earlier.
    SO_Cartoon* Narration(std::vector<std::string> keys) {
        auto c = std::make_unique<SO_Cartoon>();
        c->cartoonType = CartoonType::NarrationOnly;
        c->narrationOnlyKeys = std::move(keys);
        cartoons.push_back(std::move(c));
        return cartoons.back().get();
    }
    // Takes a panel key (0, 2 or 4), not a position.
    Engine::GameObject* Panel(int key) { return epilogue->rects.At(key)->GetGameObject(); }

    Brasko::Data::DefaultTweenConfig dimIn, dimOut, exitConf;
    Shared::VoidEvent creditEnd;
    std::vector<std::unique_ptr<SO_Cartoon>> cartoons;
    CartoonSingleton* cartoon = nullptr;
    CartoonModule_NarrationOnly* narration = nullptr;
    CartoonModule_Epilogue* epilogue = nullptr;
};

// Three narrations take four clicks here: the first completes "Long ago", the second moves to cut
// 1, the third to "slept", and the fourth ends the cut-scene and runs the callback.
TEST(CutScenes, ANarrationAdvancesByClicksAfterTypingAndEndsOnceButStaysUntilClosed) {
    CartoonRig rig;
    int calls = 0;
    CartoonSingleton::Open(rig.Narration({"N0", "N1", "N2"}), [&] { ++calls; });
    EXPECT_TRUE(CartoonSingleton::IsActivated());
    EXPECT_EQ(rig.cartoon->currCutIndex, 0);
    // Long enough for typing to begin but not to finish; the assertion guards this, since the next
    // click would otherwise advance.
    rig.world->StepFrames(3);
    ASSERT_TRUE(rig.narration->typewriter->IsTyping());
    rig.cartoon->OnClick();
    EXPECT_EQ(rig.cartoon->currCutIndex, 0) << "the click completed the narration";
    EXPECT_EQ(rig.narration->typewriter->ShownCharacters(), rig.narration->typewriter->CharacterCount());
    // No step is needed before this click, because the previous one left the text complete.
    rig.cartoon->OnClick();
    EXPECT_EQ(rig.cartoon->currCutIndex, 1);
    rig.world->StepSeconds(1);
    rig.cartoon->OnClick();
    // The label holds the whole text as soon as the cut starts, even though the typewriter has not
    // revealed it yet, so this can be read without a step.
    EXPECT_EQ(rig.narration->typewriter->LabelText(), "slept");
    rig.world->StepSeconds(1);
    rig.cartoon->OnClick();
    EXPECT_EQ(calls, 1);
    rig.cartoon->OnClick();
    rig.cartoon->OnClick();
    EXPECT_EQ(calls, 1) << "clicks after the end change nothing";
    EXPECT_TRUE(CartoonSingleton::IsActivated()) << "an ended cut-scene stays until its caller closes it";
    CartoonSingleton::Close();
    EXPECT_FALSE(CartoonSingleton::IsActivated());
    EXPECT_FALSE(rig.narration->GetGameObject()->ActiveSelf());
}

// A music player on the rig's world: one source on the music channel, fading linearly over 0.25 s.
Engine::AudioSource* AddMusicPlayer(CartoonRig& rig) {
    // The scene below refers to this asset by path, so it has to be registered before the scene
    // loads.
    Engine::Assets::AddFromJson(
        "Test/Cartoon/Fade", R"({"$type": "EasePairTweenConfig", "duration": 0.25, "easeA": 1, "easeB": 1})");
    // The unit is stored under "3", and the lookup by AudioChannel::Bgm below must find it there.
    // With a maximum of one source, a swap or a restart has to happen on the very source that the
    // tests watch.
    const char* scene = R"({"$type": "Scene", "objects": [{"name": "Audio", "components": [
        {"$type": "AudioSingleton", "fadeTweenConfig": {"asset": "Test/Cartoon/Fade"},
         "players": {"3": {"ref": "Audio/Bgm", "component": "AudioPlayerUnit"}}}],
        "children": [{"name": "Bgm", "components": [{"$type": "AudioPlayerUnit",
          "fadeTweenConfig": {"asset": "Test/Cartoon/Fade"}, "maximumSourceCount": 1}]}]}]})";
    // EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns a pointer.
    EXPECT_NE(rig.world->LoadSceneJson(scene, "Audio"), nullptr);
    Brasko::Module::Audio::AudioSingleton* audio = nullptr;
    EXPECT_TRUE(Brasko::Module::Audio::AudioSingleton::TryGetInstance(audio));
    rig.world->StepFrames(1);
    return audio->GetPlayer(Brasko::Module::Audio::Data::AudioChannel::Bgm)->DefaultUnit()->Source();
}

// Builds a mono clip of 8000 * 4 constant samples at 8000 Hz, which is 4 s. That is longer than
// the roughly two seconds a test case runs, so a looping clip does not wrap and its play position
// can be compared. The asset store takes the clip over, and the caller must not delete it.
const Engine::AudioClip* AddSilentClip(const std::string& path) {
    auto clip = Engine::AudioClip::FromSamples(path, std::vector<float>(8000 * 4, 0.25f), 1, 8000);
    return static_cast<const Engine::AudioClip*>(Engine::Assets::Add(path, std::move(clip)));
}

TEST(CutScenes, TheFirstCutSwitchesTheMusicAndTheEndStopsIt) {
    using Brasko::Module::Audio::Data::AudioChannel;
    using Brasko::Module::Audio::Data::AudioRefSO;
    struct Case {
        const char* name;
        bool levelMusicFirst; // the level's music plays when the cut-scene opens
        bool ownMusic;        // the cut-scene names music of its own
        bool sameAsLevel;     // ... and it is the level's music
    };
    const Case cases[] = {
        {"its own music starts from silence", false, true, false},
        {"its own music replaces the level's", true, true, false},
        {"music that already plays runs on unrestarted", true, true, true},
        {"without music of its own the level's music fades out", true, false, false},
    };
    const Engine::AudioClip* levelClip = AddSilentClip("Test/Cartoon/Level");
    const Engine::AudioClip* storyClip = AddSilentClip("Test/Cartoon/Story");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the rig and therefore destroyed after it, since the audio player in the
        // rig's world is handed these references.
        AudioRefSO levelMusic, storyMusic;
        levelMusic.SetChannel(AudioChannel::Bgm);
        levelMusic.SetClip(levelClip);
        levelMusic.SetLoop(true);
        storyMusic.SetChannel(AudioChannel::Bgm);
        storyMusic.SetClip(c.sameAsLevel ? levelClip : storyClip);
        storyMusic.SetLoop(true);
        CartoonRig rig;
        Engine::AudioSource* source = AddMusicPlayer(rig);
        if (c.levelMusicFirst) {
            levelMusic.Play();
            // Moves the level's music off its start, so that running on and restarting lead to
            // different positions.
            rig.world->StepFrames(8);
        }
        const float before = source->Time();
        SO_Cartoon* cartoon = rig.Narration({"N0"});
        if (c.ownMusic)
            cartoon->bgmRef = &storyMusic;
        CartoonSingleton::Open(cartoon, [] {});
        // One second outlasts the 0.25 s fade and also types the narration to its end.
        rig.world->StepSeconds(1);
        if (c.ownMusic) {
            EXPECT_TRUE(source->IsPlaying());
            EXPECT_EQ(source->Clip(), storyMusic.Clip());
            // Music that ran on stands about one second past the earlier reading; 0.9 leaves a
            // little room for frame rounding.
            if (c.sameAsLevel)
                EXPECT_GT(source->Time(), before + 0.9f) << "restarted";
        } else {
            // Here the level's music has stopped while the cut-scene is still open, so the last
            // check of the loop matters mainly for the cases with music of their own.
            EXPECT_FALSE(source->IsPlaying());
        }
        rig.cartoon->OnClick(); // the narration has been typed: this click ends the cut-scene
        rig.world->StepSeconds(1);
        EXPECT_FALSE(source->IsPlaying()) << "the end stops the cut-scene's music";
    }
}

// The rig registers modules for NarrationOnly and Epilogue, so CutAnim finds none. Open must then
// return without an exception, without activating the player and without keeping the callback.
TEST(CutScenes, ATypeWithoutAModuleShowsNothingAndNeverCallsBack) {
    CartoonRig rig;
    auto c = std::make_unique<SO_Cartoon>();
    c->cartoonType = CartoonType::CutAnim;
    int calls = 0;
    EXPECT_NO_THROW(CartoonSingleton::Open(c.get(), [&] { ++calls; }));
    EXPECT_FALSE(CartoonSingleton::IsActivated());
    // A later cut-scene's end must not run the refused one's callback.
    int later = 0;
    CartoonSingleton::Open(rig.Narration({"N0"}), [&] { ++later; });
    rig.world->StepSeconds(1);
    rig.cartoon->OnClick();
    EXPECT_EQ(later, 1);
    EXPECT_EQ(calls, 0);
}

// The second Open comes without a Close, while the ended first cut-scene is still active. One key
// needs one click after typing and two keys need two; the recorded order would also expose a
// callback that ran twice.
TEST(CutScenes, TwoCutScenesInARowEachCallTheirOwnCallbackOnce) {
    CartoonRig rig;
    std::vector<std::string> calls;
    CartoonSingleton::Open(rig.Narration({"N0"}), [&] { calls.push_back("first"); });
    rig.world->StepSeconds(1);
    rig.cartoon->OnClick();
    CartoonSingleton::Open(rig.Narration({"N1", "N2"}), [&] { calls.push_back("second"); });
    rig.world->StepSeconds(1);
    rig.cartoon->OnClick();
    rig.world->StepSeconds(1);
    rig.cartoon->OnClick();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST(Epilogue, PanelsSwapAtTheirLinesAndThoseLinesWaitForTheWipe) {
    CartoonRig rig;
    // The five lines are alike because only their index, 0 to 4, drives the panels.
    auto* dialogue = rig.MakeDialogue(
        "Epilogue", {{"Nabi", "Hi"}, {"Nabi", "Hi"}, {"Nabi", "Hi"}, {"Nabi", "Hi"}, {"Nabi", "Hi"}});
    auto c = std::make_unique<SO_Cartoon>();
    c->cartoonType = CartoonType::Epilogue;
    c->epilogueDialogue = dialogue;
    // Five dialogue lines give a length of 6, one more than the dialogue has.
    EXPECT_EQ(c->MaxLenght(), 6);
    CartoonSingleton::Open(c.get(), nullptr);
    // No frame has been stepped yet: opening alone shows the first panel.
    EXPECT_TRUE(rig.Panel(0)->ActiveSelf());
    struct Step {
        int line;
        float delay; // the scheduled pause before the line shows
        int panel;
    };
    const std::vector<Step> steps = {
        {1, 0.0f, 0}, {2, 0.75f, 2}, {3, 0.0f, 2}, {4, 0.5f + 0.5f + 0.5f + 0.75f, 4}};
    for (const Step& s : steps) {
        SCOPED_TRACE("line " + std::to_string(s.line));
        // The first Settle makes sure that the click moves to the next line. The delay is read
        // straight after the click, and the second Settle lets the pause and the typing pass
        // before the panels are checked.
        rig.Settle();
        rig.Click();
        EXPECT_EQ(rig.dialogueIndex.Value(), s.line);
        EXPECT_FLOAT_EQ(rig.player->scheduledDelay, s.delay);
        rig.Settle();
        EXPECT_TRUE(rig.Panel(s.panel)->ActiveSelf());
        for (int other : {0, 2, 4})
            if (other != s.panel)
                EXPECT_FALSE(rig.Panel(other)->ActiveSelf());
    }
    EXPECT_FLOAT_EQ(rig.epilogue->dims[0]->AnchoredPosition().x, -228.0f)
        << "the bars rest apart after a wipe";
    EXPECT_FLOAT_EQ(rig.epilogue->dims[1]->AnchoredPosition().x, 228.0f);
}

TEST(Epilogue, WithoutADialoguePlayerTheCreditsFollowAtOnce) {
    CartoonRig rig;
    auto* creditObject = Engine::GameObject::Create("Credits");
    // The template stays inactive so that it does not roll by itself; the epilogue keeps the roll
    // it brings up in creditInst.
    creditObject->SetActive(false);
    auto* roll = creditObject->AddComponent<EpilogueCredit>();
    // The epilogue holds the same event as onCreditFinished, which is how the end of the roll
    // reaches the cut-scene and its callback.
    roll->onCreditEnd = &rig.creditEnd;
    rig.epilogue->creditTemplate = roll;
    // Removes the player at once, so Open finds none. From here rig.player dangles, and Settle and
    // Click must not be called; MakeDialogue does not touch the player and still works.
    Engine::DestroyImmediate(rig.player->GetGameObject());
    auto c = std::make_unique<SO_Cartoon>();
    c->cartoonType = CartoonType::Epilogue;
    c->epilogueDialogue = rig.MakeDialogue("Epilogue", {{"Nabi", "Hi"}});
    int calls = 0;
    CartoonSingleton::Open(c.get(), [&] { ++calls; });
    rig.world->StepSeconds(0.5);
    ASSERT_TRUE(rig.epilogue->creditInst) << "the roll came up without waiting for a dialogue";
    rig.world->StepFrames(2);
    EXPECT_EQ(calls, 1) << "a roll without music ends at once, and with it the cut-scene";
    CartoonSingleton::Close();
    // The step gives a destruction that waits for the end of a frame time to happen before the
    // reference is tested.
    rig.world->StepFrames(1);
    EXPECT_FALSE(rig.epilogue->creditInst) << "hiding the cut-scene destroys the roll";
}

// The position counts down towards 0 at the end of the roll. Holding at 0.5 leaves the pitch at 1,
// while 0.08 and 0.1 double it, so the limit lies at 0.1 or above and below 0.5.
TEST(EpilogueCredits, APressFastForwardsOnlyNearTheEndUntilReleaseOrExit) {
    Engine::Testing::HeadlessWorld world;
    auto* object = Engine::GameObject::Create("Credits");
    object->SetActive(false);
    auto* roll = object->AddComponent<EpilogueCredit>();
    auto* source = object->AddComponent<Engine::AudioSource>();
    // Assigned while the object is inactive, so the roll has its source when it wakes.
    roll->source = source;
    object->SetActive(true);
    Engine::UI::PointerEventData e;
    struct Case {
        float pos;
        bool up; // released (else the pointer leaves)
        float pitchWhileHeld;
    };
    for (const Case& c : std::vector<Case>{{0.5f, true, 1.0f}, {0.08f, true, 2.0f}, {0.1f, false, 2.0f}}) {
        SCOPED_TRACE(c.pos);
        // No frame is stepped inside the loop, so the position set here is the one the press sees.
        roll->normalizedPos = c.pos;
        roll->OnPointerDown(e);
        EXPECT_FLOAT_EQ(source->Pitch(), c.pitchWhileHeld);
        if (c.up)
            roll->OnPointerUp(e);
        else
            roll->OnPointerExit(e);
        EXPECT_FLOAT_EQ(source->Pitch(), 1.0f);
    }
}

} // namespace
