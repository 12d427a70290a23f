/*
 * Plays crafts through the menu and checks what is stored, what shows and when. FlowRig adds a
 * cut-scene and an earn popup to the menu; starting a craft raises the shared paused flag, the
 * cut-scene leads to the popup, and answering the popup lowers the flag, brings the menu back and
 * sends out the hearts. The tests step world time between these stages, because one opens the
 * next. The story test works without the menu and asks the dialogue component directly which story
 * a crafted piece unlocks.
 */
#include <gtest/gtest.h>

#include "CraftRig.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureStory.h"
#include "game/Scripts/Core.DuredeHouse/Craft/SubComp/CraftDialogue.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "platform/data/Assets.h"
#include "platform/render/Sprite.h"
#include "platform/skeletal/AnimationReferenceAsset.h"
#include "platform/skeletal/SkeletonData.h"
#include "platform/skeletal/SkeletonGraphic.h"

using namespace CraftTest;
using Craft::Scriptable::SO_FurnitureStory;
using Craft::SubComp::CraftCartoon;
using Craft::SubComp::CraftDialogue;
using Craft::SubComp::CraftEarnPopup;
using Modal = Brasko::Module::UI::Popup::Layer::LayerPopup_Modal;

namespace {

// The menu with a dimming-only cut-scene, the crafted popup and three hearts per craft.
class FlowRig {
public:
    // The order counts: pieces and their saved states come before Build, which takes over the
    // pieces made so far, and the menu is opened last, when the cut-scene and the popup are in
    // place.
    FlowRig() {
        sprite.SetName("DotsPreview");
        piece = rig.Piece("Dots", FurnitureCategory::Wall, 0, FurnitureState::NotCrafted);
        // Already placed in the same category as Dots, so placing Dots has to turn this one back
        // to NotPlaced.
        old = rig.Piece("Stripes", FurnitureCategory::Wall, 0, FurnitureState::Placed);
        spare = rig.Piece("Waves", FurnitureCategory::Wall, 0, FurnitureState::NotCrafted);
        // Piece hands out a pointer to const, but the rig created the object as non-const, so
        // casting the const away to write to it is allowed.
        const_cast<SO_FurnitureData*>(piece)->SetPreviewSprite(&sprite);
        rig.Handler({piece, old, spare}, {1.0f, 0.0f, 0.0f});
        rig.AddHearts(8);
        auto* system = rig.Build();
        auto* cartoonObject = Engine::GameObject::Create("CraftCartoon");
        cartoon = cartoonObject->AddComponent<CraftCartoon>();
        // The menu, the cut-scene and the popup share this one flag, which is how a running craft
        // is seen by all three.
        cartoon->isPaused = &rig.craftPaused;
        cartoon->dimDurationStart = 0.25f;
        cartoonObject->SetActive(false);
        auto* popupObject = Engine::GameObject::Create("Crafted");
        popup = popupObject->AddComponent<CraftEarnPopup>();
        popup->isPaused = &rig.craftPaused;
        popup->system = system;
        popup->furnitureImg = popupObject->AddComponent<Engine::UI::Image>();
        popupObject->SetActive(false);
        system->cartoon = cartoon;
        system->earnPopup = popup;
        system->energyCount = 3;
        system->energyRange = 0.5f;
        // The hearts set off between 0 and 0.25 s after the popup is answered; the waits in the
        // tests are chosen around this.
        system->energyDelay = {0.0f, 0.25f};
        system->OnClickOpen();
        system->OnCategoryChanged(static_cast<int>(FurnitureCategory::Wall));
    }
    // Null if the piece has no entry showing. The lookup goes by the entry's own active flag, so
    // it still works while the whole menu is hidden during a craft.
    FurnitureButton* Entry() { return rig.EntryOf(piece); }
    bool PopupShown() const { return popup->GetGameObject()->ActiveSelf(); }

    // Declared ahead of the rig and so destroyed after it, because the piece and the popup's image
    // in the rig point to this sprite.
    Engine::Sprite sprite;
    CraftRig rig;
    const SO_FurnitureData* piece = nullptr;
    const SO_FurnitureData* old = nullptr;
    const SO_FurnitureData* spare = nullptr;
    CraftCartoon* cartoon = nullptr;
    CraftEarnPopup* popup = nullptr;
};

TEST(CraftFlow, CraftingRunsFromTheCutSceneToThePopupAndEndsWithHeartsAtTheBar) {
    struct Case {
        const char* what;
        bool placeNow;
        FurnitureState piece, old;
    };
    const Case cases[] = {
        {"keep for later", false, FurnitureState::NotPlaced, FurnitureState::Placed},
        {"place now", true, FurnitureState::Placed, FurnitureState::NotPlaced},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A craft changes the save, so each case needs a rig of its own in which Dots is still
        // uncrafted.
        FlowRig fresh;
        auto& r = fresh.rig;
        const int energy = r.w.hint->HintEnergy();
        r.system->StartCraft(fresh.Entry());
        // The piece is stored as crafted as soon as the craft starts, before the cut-scene and the
        // popup have run. The answer in the popup just decides whether it is placed.
        EXPECT_EQ(r.Stored(fresh.piece), FurnitureState::NotPlaced);
        EXPECT_TRUE(r.craftPaused.Value());
        // No pictures are set up, so the cut-scene does nothing but dim for 0.25 s, and half a
        // second is enough to reach the popup.
        r.w.world.StepSeconds(0.5f);
        EXPECT_FALSE(r.menu->ActiveSelf());
        ASSERT_TRUE(fresh.PopupShown());
        EXPECT_EQ(fresh.popup->furnitureImg->GetSprite(), &fresh.sprite);
        // A second craft is refused while this one runs.
        r.system->StartCraft(fresh.Entry());
        EXPECT_FALSE(fresh.cartoon->GetGameObject()->ActiveSelf());

        fresh.popup->OnClickBtn(c.placeNow);
        EXPECT_FALSE(fresh.PopupShown());
        EXPECT_FALSE(r.craftPaused.Value());
        EXPECT_TRUE(r.menu->ActiveSelf());
        EXPECT_EQ(r.Stored(fresh.piece), c.piece);
        EXPECT_EQ(r.Stored(fresh.old), c.old);
        // By 0.3 s the last heart has set off, at 0.25 s at the latest, and the first cannot have
        // finished its 0.5 s flight, so the three are in the air together.
        r.w.world.StepSeconds(0.3f);
        EXPECT_EQ(r.ActiveHearts(), 3);
        // The slowest heart needs 0.25 + 0.5 = 0.75 s, so 3 s leaves ample room for the pool to be
        // empty again.
        r.w.world.StepSeconds(3.0f);
        EXPECT_EQ(r.ActiveHearts(), 0);
        // The energy is compared with the value read before the craft, and the bar has to show the
        // same total as the save: one point per heart.
        EXPECT_EQ(r.w.hint->HintEnergy(), energy + 3);
        EXPECT_EQ(r.bar->uiText->Text(), std::to_string(energy + 3));
    }
}

TEST(CraftFlow, TheConfirmationStartsTheCraftOnlyOnOkAndOnceTheModalHasClosed) {
    struct Case {
        Modal::Result answer;
        bool crafted;
    };
    const Case cases[] = {{Modal::Result::OK, true}, {Modal::Result::NG, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        FlowRig fresh;
        auto& r = fresh.rig;
        r.AddPopups();
        bool modalShownAtCraft = false;
        // Looks at the modal in the very moment the flag rises. A check after the frames below
        // would miss a craft that began while the modal was still open.
        auto watch = r.craftPaused.AddListener([&](bool on, bool) {
            if (on)
                modalShownAtCraft = r.popups->IsModalActive();
        });
        // Goes through the entry's click, which asks for confirmation first, unlike StartCraft,
        // which the other tests call directly.
        fresh.Entry()->OnClick();
        ASSERT_TRUE(r.popups->IsModalActive());
        r.modal->OnClickResult(static_cast<int>(c.answer));
        // Leaves time for the modal to close and for the craft to start after it.
        r.w.world.StepFrames(2);
        EXPECT_EQ(r.Stored(fresh.piece), c.crafted ? FurnitureState::NotPlaced : FurnitureState::NotCrafted);
        EXPECT_EQ(r.craftPaused.Value(), c.crafted);
        // After NG the flag does not rise and the listener records nothing, so this line tells
        // something for the OK case alone.
        EXPECT_FALSE(modalShownAtCraft);
    }
}

TEST(CraftFlow, NothingIsCraftedWhileACraftRuns) {
    FlowRig f;
    auto& rig = f.rig;
    auto* cartoon = f.cartoon;
    auto* piece = f.piece;
    // The flag is raised by hand without any craft, which shows that the flag by itself is enough
    // to make StartCraft refuse.
    rig.craftPaused.SetValue(true);
    rig.system->StartCraft(f.Entry());
    EXPECT_EQ(rig.Stored(piece), FurnitureState::NotCrafted);
    EXPECT_FALSE(cartoon->GetGameObject()->ActiveSelf());
}

TEST(CraftFlow, SkipIsIgnoredUntilTheScreenIsDimmed) {
    FlowRig f;
    auto& rig = f.rig;
    auto* cartoon = f.cartoon;
    // Doubles the rig's dimming time, so that a skip at 0.125 s falls well inside it. After
    // another 0.5 s, 0.625 s have passed and the dimming is over.
    cartoon->dimDurationStart = 0.5f;
    rig.system->StartCraft(f.Entry());
    rig.w.world.StepSeconds(0.125f);
    cartoon->OnClickSkip();
    EXPECT_TRUE(cartoon->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(f.PopupShown());
    rig.w.world.StepSeconds(0.5f);
    EXPECT_TRUE(f.PopupShown());
}

// Three one-second pictures; each craft's pictures and when its popup shows.
TEST(CraftFlow, TheFirstCraftOfAVisitShowsTwoDifferentPicturesAndLaterOnesOnlyDim) {
    struct Case {
        const char* what;
        int skipAtFrame; // -1: no skip
        int minFrames, maxFrames;
        std::size_t pictures;
    };
    // Dims 0.25 s, two pictures of 1 s each, then 0.25 s: the popup comes after 2.5 s (160 frames); a skip
    // once the screen is dimmed goes straight on.
    const Case cases[] = {{"watched", -1, 158, 163, 2}, {"skipped during the first picture", 32, 32, 34, 1}};
    // One root bone and one animation whose last key lies at 1 s, which gives each picture its
    // length of one second.
    const auto* skeleton = dynamic_cast<const Skeletal::SkeletonData*>(Engine::Assets::AddFromJson(
        "Test/Craft/Pictures", R"({"$type": "SkeletonData", "bones": [{"name": "root"}], "animations": [
            {"name": "a", "bones": [{"bone": "root", "translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 1, "y": 0}]}]}]})"));
    ASSERT_NE(skeleton, nullptr);
    Skeletal::AnimationReferenceAsset anim;
    anim.skeletonDataAsset = skeleton;
    anim.animationName = "a";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FlowRig f;
        auto& rig = f.rig;
        std::vector<Skeletal::SkeletonGraphic*> pictures;
        // Three pictures are offered although a craft shows two, so that there is a choice to be
        // made. They are children of the cut-scene's object and disappear with it.
        for (int i = 0; i < 3; ++i) {
            auto* go = Engine::GameObject::Create("Picture", f.cartoon->GetGameObject());
            go->AddComponent<Engine::UI::RectTransform>();
            auto* graphic = go->AddComponent<Skeletal::SkeletonGraphic>();
            graphic->SetSkeletonData(skeleton);
            pictures.push_back(graphic);
            f.cartoon->groups.push_back({graphic, &anim, nullptr});
        }
        f.cartoon->dimDurationStart = 0.25f;
        f.cartoon->dimDuration = 0.25f;
        f.cartoon->dimDurationEnd = 0.25f;
        f.cartoon->finalDelay = 0.25f;
        std::vector<int> shown;
        // Notes a picture when it is first seen active. Only a change from the last entry is
        // recorded, so a picture that stays up for many frames counts once.
        auto noteShown = [&] {
            for (int i = 0; i < 3; ++i)
                if (pictures[static_cast<std::size_t>(i)]->GetGameObject()->ActiveSelf() &&
                    (shown.empty() || shown.back() != i))
                    shown.push_back(i);
        };
        rig.system->StartCraft(f.Entry());
        int frames = 0;
        // Ends at 256 frames, four seconds, well past the 163 expected at most, so a popup that
        // does not come fails the assertion below.
        for (; frames < 256 && !f.PopupShown(); ++frames) {
            // Frame 32 is 0.5 s in: the 0.25 s of dimming are over and the first picture is
            // running. The popup must follow almost at once, hence the range of 32 to 34 frames.
            if (frames == c.skipAtFrame)
                f.cartoon->OnClickSkip();
            rig.w.world.StepFrames(1);
            noteShown();
        }
        ASSERT_TRUE(f.PopupShown());
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        ASSERT_EQ(shown.size(), c.pictures);
        if (shown.size() == 2)
            EXPECT_NE(shown[0], shown[1]);
        for (auto* p : pictures)
            EXPECT_FALSE(p->GetGameObject()->ActiveInHierarchy());
        // Answering the popup lowers the paused flag; while it is up, the second StartCraft below
        // would be refused.
        f.popup->OnClickBtn(false);

        // A second piece in the same visit: only the dimming, no pictures.
        shown.clear();
        rig.system->StartCraft(rig.EntryOf(f.spare));
        // 0.4 s is less than the length of one picture, so a popup at this point means that the
        // pictures were left out.
        rig.w.world.StepSeconds(0.4f);
        noteShown();
        EXPECT_TRUE(f.PopupShown());
        EXPECT_TRUE(shown.empty());
        EXPECT_TRUE(rig.w.world.Errors().empty());
    }
}

// Furniture stories: which one a craft plays, by the crafted states of its set.
TEST(CraftStory, TheFirstUntoldStoryWhoseWholeSetIsCraftedIsChosen) {
    CraftRig rig;
    // NotPlaced and Placed both count as crafted, so the table is the one piece that keeps the
    // dining set incomplete.
    auto* chair = rig.Piece("Chair", FurnitureCategory::Furniture, 0, FurnitureState::NotPlaced);
    auto* table = rig.Piece("Table", FurnitureCategory::Furniture, 0, FurnitureState::NotCrafted);
    auto* lamp = rig.Piece("Lamp", FurnitureCategory::Furniture, 0, FurnitureState::Placed);
    // Held through unique_ptr so that the addresses stay the same while the vectors grow; the
    // stories and the test keep raw pointers to these objects.
    std::vector<std::unique_ptr<Tovrin::Module::Dialogue::Architecture::DialogueSO>> dialogues;
    std::vector<std::unique_ptr<SO_FurnitureStory>> stories;
    auto story = [&](const char* name, std::vector<const SO_FurnitureData*> set) {
        dialogues.push_back(std::make_unique<Tovrin::Module::Dialogue::Architecture::DialogueSO>());
        // The dialogue's name is the key under which a story is marked as told, so the names have
        // to differ.
        dialogues.back()->SetName(name);
        stories.push_back(std::make_unique<SO_FurnitureStory>());
        stories.back()->furnitureList = std::move(set);
        stories.back()->dialogue = dialogues.back().get();
        return stories.back().get();
    };
    auto* dining = story("Story_Dining", {chair, table});
    auto* reading = story("Story_Reading", {chair, lamp});
    auto* lampOnly = story("Story_Lamp", {lamp});
    auto* dialogue = Engine::GameObject::Create("CraftDialogue")->AddComponent<CraftDialogue>();
    // The order of the list decides between stories that qualify: the first one wins.
    dialogue->storyList = {dining, reading, lampOnly};

    struct Step {
        const char* what;
        const SO_FurnitureData* crafted;
        const SO_FurnitureStory* expected;
    };
    // The steps build on each other. For the chair, dining fails because of the table and reading
    // is chosen, then marked as told. For the lamp, reading is therefore passed over and its own
    // story comes up.
    const Step steps[] = {
        {"a set with an uncrafted piece does not count", chair, reading},
        {"a piece of no story", nullptr, nullptr},
        {"the lamp's own story follows the one told", lamp, lampOnly},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(dialogue->FindStory(s.crafted), s.expected);
        // FindStory does not mark what it returns, so the test does it here; without this the lamp
        // would get the reading story again.
        if (s.expected)
            rig.w.tutorial->CheckTutorialDisabledAndSet(s.expected->dialogue->Name());
    }
    // Crafting the table completes the dining set; the reading story was told already.
    rig.w.house->CraftFurniture("Table");
    EXPECT_EQ(dialogue->FindStory(chair), dining);
    // Both stories that contain the lamp have been told by now, and the dining set does not
    // include it.
    EXPECT_EQ(dialogue->FindStory(lamp), nullptr);

    // Without a dialogue player the story is kept for later and the chain goes on at once.
    bool done = false;
    dialogue->Open(table, [&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(rig.w.tutorial->IsDisabled("Story_Dining"));
}

} // namespace
