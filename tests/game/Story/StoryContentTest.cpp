// The shipped story as the players use it: every line, bubble and cut has its texts in both languages and
// its portrait and voice, the levels' guide scenes load, and the preview scenes play through cleanly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/Runtime/DataAssets/AudioRefList.h"
#include "framework/Runtime/DataAssets/SpriteList.h"
#include "framework/Runtime/Module.Localization/Architecture/LocaleSO.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"
#include "game/Scripts/Module.Cartoon/Architecture/SO_Cartoon.h"
#include "game/Scripts/Module.Cartoon/CartoonSingleton.h"
#include "game/Scripts/Module.Cartoon/Epilogue/EpilogueCredit.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "game/Scripts/Module.Dialogue/Component/DialogueGroup.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "game/Scripts/Module.Tooltip/Architecture/SO_Tooltip.h"
#include "game/Scripts/Module.Tooltip/TooltipSingleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/data/Assets.h"
#include "platform/engine/FindObjects.h"
#include "platform/shared/Variable.h"
#include "platform/text/Typewriter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "support/HeadlessWorld.h"

namespace {

namespace fs = std::filesystem;
using Brasko::Module::Localization::Architecture::LocaleSO;
using Tovrin::Module::Cartoon::Architecture::CartoonType;
using Tovrin::Module::Cartoon::Architecture::SO_Cartoon;
using Tovrin::Module::Dialogue::Architecture::DialogueSO;
using Tovrin::Module::Tooltip::Architecture::SO_Tooltip;

/// The content paths (without extension) of the JSON files in one content folder, sorted.
std::vector<std::string> AssetsIn(const std::string& folder) {
    // Looks at the folder itself and not at its subfolders; a folder that does not exist makes the
    // iterator throw. The stem drops the extension, so Dialogues/Intro.json would give
    // "Dialogues/Intro", the form Assets::Load takes. Sorting is needed because directory order is
    // unspecified, and it keeps failures in the same order from run to run.
    std::vector<std::string> paths;
    for (auto& entry : fs::directory_iterator(Engine::Assets::ContentRoot() / folder))
        if (entry.path().extension() == ".json")
            paths.push_back(folder + "/" + entry.path().stem().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

/// Fails for a key missing from either language table.
void ExpectTexts(const std::string& key, const std::string& where) {
    // An ASSERT leaves only this helper, not the test that called it. An empty key is therefore
    // reported once, without two more failures for the tables, and the caller goes on to its next
    // key.
    ASSERT_FALSE(key.empty()) << where;
    for (const char* table : {"Localization/Locale_English", "Localization/Locale_Korean"})
        EXPECT_TRUE(Engine::Assets::Load<LocaleSO>(table)->TextDict.ContainsKey(key))
            << where << ": \"" << key << "\" is not in " << table;
}

// True when the list is there and some item has exactly this name. Null items are skipped, and an
// empty list gives false. The items are a separate template argument because the portrait and
// voice lists keep theirs under different member names.
template <class List, class Items> bool Names(const List* list, const Items& items, const std::string& name) {
    return list && std::any_of(items.begin(), items.end(), [&](auto* i) { return i && i->Name() == name; });
}

TEST(StoryContent, EveryDialogueLineHasItsTextsNamePortraitAndVoice) {
    Engine::Testing::HeadlessWorld world;
    const auto* portraits = Engine::Assets::Load<Brasko::DataAssets::SpriteList>("Story/Portraits");
    const auto* voices = Engine::Assets::Load<Brasko::DataAssets::AudioRefList>("Story/Voices");
    const auto dialogues = AssetsIn("Dialogues");
    // Without this an empty folder would let the loop pass with nothing checked.
    ASSERT_FALSE(dialogues.empty());
    for (const std::string& path : dialogues) {
        const auto* dialogue = Engine::Assets::Load<DialogueSO>(path);
        EXPECT_FALSE(dialogue->Scripts().empty()) << path << ": a dialogue without lines never shows";
        for (const auto& line : dialogue->Scripts()) {
            // Carried by each failure for this line. The number is the line's own index field, not
            // its position in the list.
            const std::string where = path + " line " + std::to_string(line.index);
            ExpectTexts(line.textKey, where);
            ExpectTexts(line.nameKey, where);
            EXPECT_TRUE(Names(portraits, portraits->sprites, line.portraitKey))
                << where << ": " << line.portraitKey;
            EXPECT_TRUE(Names(voices, voices->list, line.voiceKey)) << where << ": " << line.voiceKey;
        }
    }
}

// Keys are checked in both language tables through ExpectTexts. A cartoon has two sources of them,
// its narration-only keys and the narration key of each cut, and either list may be empty as long
// as MaxLenght is above zero.
TEST(StoryContent, EveryGuideBubbleAndCutSceneHasItsTextsInBothLanguages) {
    Engine::Testing::HeadlessWorld world;
    for (const std::string& path : AssetsIn("Tooltips"))
        ExpectTexts(Engine::Assets::Load<SO_Tooltip>(path)->textKey, path);
    const auto cartoons = AssetsIn("Cartoons");
    // A lower bound, so cartoons can be added without touching the test, while an empty or
    // half-filled folder still fails.
    ASSERT_GE(cartoons.size(), 4u);
    for (const std::string& path : cartoons) {
        const auto* cartoon = Engine::Assets::Load<SO_Cartoon>(path);
        EXPECT_GT(cartoon->MaxLenght(), 0) << path;
        for (const auto& key : cartoon->narrationOnlyKeys)
            ExpectTexts(key, path);
        for (const auto& cut : cartoon->cutGroups) {
            ExpectTexts(cut.narrationKey, path);
            EXPECT_NE(cut.camAnim, nullptr) << path;
        }
        // The panels and the epilogue dialogue are required only for the type that uses them; a
        // cartoon of another type may leave them unset and still pass.
        if (cartoon->cartoonType == CartoonType::CutAnim) {
            EXPECT_TRUE(cartoon->skeletonGraphic.Get()) << path << ": a comic needs its panels";
        }
        if (cartoon->cartoonType == CartoonType::Epilogue) {
            EXPECT_NE(cartoon->epilogueDialogue, nullptr) << path;
        }
    }
}

TEST(StoryContent, TheLevelsGuideScenesLoadWithoutErrors) {
    Engine::Testing::HeadlessWorld world;
    const auto* table = Engine::Assets::Load<Tovrin::Core::Puzzle::Data::SO_LevelTable>("Levels/LevelTable");
    // Counts the levels that name a scene. Levels without one are skipped, so this count is what
    // keeps the test from passing when the names drop out of the table.
    int guided = 0;
    for (const auto* level : table->MainLevels()) {
        if (level->scnName.empty())
            continue;
        ++guided;
        // Loaded additively into one world, so the scenes pile up side by side and their errors
        // gather in one log, which is checked once after the loop.
        EXPECT_NE(world.LoadSceneNow(level->scnName, Engine::LoadSceneMode::Additive), nullptr)
            << level->Name();
    }
    EXPECT_GE(guided, 5);
    // The message is built only when the check fails, and then the log has a first entry; front()
    // is not reached on an empty log.
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST(StoryContent, StorySoundsAreShortAudibleBlipsAndTheCreditsLastLongEnoughToRead) {
    Engine::Testing::HeadlessWorld world;
    for (const std::string& path : AssetsIn("Story/Sounds")) {
        const auto* clip = Engine::Assets::Load<Engine::AudioClip>(path);
        // The end of the name picks the limits: a path ending in "Music" must last 20 to 40
        // seconds, any other sound 0.02 to 1 second.
        const bool music = path.ends_with("Music");
        EXPECT_GE(clip->Length(), music ? 20.0f : 0.02f) << path;
        EXPECT_LE(clip->Length(), music ? 40.0f : 1.0f) << path;
        // The largest absolute sample of the clip, so a swing below zero counts as much as one
        // above. It has to lie between 0.1, loud enough to hear, and 0.9, clear of full scale at
        // 1.0.
        float peak = 0.0f;
        for (float s : clip->Data())
            peak = std::max(peak, std::fabs(s));
        EXPECT_GT(peak, 0.1f) << path;
        EXPECT_LT(peak, 0.9f) << path;
    }
}

// Each preview scene runs its story piece by timers; a clean log and the piece's last state show the
// prefabs, presets and assets fit together.
TEST(StoryContent, ThePreviewScenesPlayThroughWithoutErrors) {
    // The check is a plain function pointer, so the lambdas below cannot capture anything. Each
    // finds its object through a static call or a search of the scene.
    struct Case {
        const char* scene;
        double seconds;
        bool (*reached)();
    };
    const Case cases[] = {
        {"Demo_Dialogue", 6.0, [] { return Tovrin::Module::Dialogue::DialogueSingleton::IsActivated(); }},
        {"Demo_Narration", 5.0, [] { return Tovrin::Module::Cartoon::CartoonSingleton::IsActivated(); }},
        {"Demo_Comic", 8.0, [] { return Tovrin::Module::Cartoon::CartoonSingleton::IsActivated(); }},
        {"Demo_Tooltip", 4.0,
         [] {
             // The pointer is used only after TryGetInstance has returned true; the order of the
             // two conditions keeps a null from being dereferenced when no tooltip singleton
             // exists.
             Tovrin::Module::Tooltip::TooltipSingleton* t = nullptr;
             return Tovrin::Module::Tooltip::TooltipSingleton::TryGetInstance(t) && t->IsActivated();
         }},
        // Six lines a few seconds apart, the wipes, and the last panel's exit: then the roll is up.
        {"Demo_Epilogue", 30.0,
         [] {
             return Engine::FindObjectOfType<Tovrin::Module::Cartoon::Epilogue::EpilogueCredit>() != nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // A new world for each scene, so that the errors and objects of one scene are not taken
        // for those of the next.
        Engine::Testing::HeadlessWorld world;
        // An ASSERT ends the whole test, so a scene that does not load also stops the cases after
        // it.
        ASSERT_NE(world.LoadSceneNow(c.scene, Engine::LoadSceneMode::Single), nullptr);
        world.StepSeconds(c.seconds);
        EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
        EXPECT_TRUE(c.reached());
    }
}

// Clicks twice on the middle of the first group's frame. The first click finds the line still
// typing and completes it, the second moves on, and both must get past the frame to the click
// area.
TEST(StoryContent, AClickOnASpeakerBoxReachesTheClickAreaBeneathIt) {
    // The boxes and portraits lie over the click area; were they targets, they would swallow the click.
    using Tovrin::Module::Dialogue::DialogueSingleton;
    Engine::Testing::HeadlessWorld world;
    ASSERT_NE(world.LoadSceneNow("Demo_Dialogue", Engine::LoadSceneMode::Single), nullptr);
    DialogueSingleton* dialogue = nullptr;
    // The condition also fills in dialogue, so the pointer may be used once this has returned
    // true.
    ASSERT_TRUE(world.StepUntil(
        [&] { return DialogueSingleton::TryGetInstance(dialogue) && dialogue->IsActivated(); }, 200));
    Engine::Text::Typewriter* typewriter = dialogue->groups.at(0)->typewriter.Get();
    // The first click is meant to interrupt a line, so the test waits until there is one being
    // typed.
    ASSERT_TRUE(world.StepUntil([&] { return typewriter->IsTyping(); }, 200));
    const auto* frame = dialogue->groups.at(0)->GetTransform()->Find("Frame");
    ASSERT_NE(frame, nullptr);
    Engine::Vector3 corners[4];
    // Corners 0 and 2 lie opposite each other, so their average is the middle of the frame: (100,
    // 50) and (300, 150) would give (200, 100). The static_cast is unchecked and relies on "Frame"
    // being a UI object with a RectTransform.
    static_cast<const Engine::UI::RectTransform*>(frame)->GetWorldCorners(corners);
    const Engine::Vector2 middle =
        Engine::UI::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
    // Press and release fall on the same point with no frame between them; the frame afterwards
    // lets the dialogue react before anything is checked.
    auto click = [&] {
        Engine::UI::EventSystem::Current()->PointerDown(middle);
        Engine::UI::EventSystem::Current()->PointerUp(middle);
        world.StepFrames(1);
    };
    click();
    EXPECT_FALSE(typewriter->IsTyping()) << "the click completes the line";
    // Typing could also stop with the line cut short or cleared, so the shown characters are
    // compared with the full count.
    EXPECT_EQ(typewriter->ShownCharacters(), typewriter->CharacterCount());
    world.StepSeconds(0.5);
    click();
    world.StepSeconds(0.5);
    // The index counts from zero, so 1 is the second line. It is read from the shared variable
    // asset, the place where the dialogue publishes its progress.
    EXPECT_EQ(Engine::Assets::Load<Shared::IntVariable>("Variables/DialogueIndex")->Value(), 1)
        << "the next click goes on to the second line";
}

} // namespace
