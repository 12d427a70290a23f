/*
 * Checks what happens when the player enters the house: which tip or dialogue plays, when input is
 * unlocked, whether mission select opens and which scene is requested. The House fixture owns a
 * test world with saves, and Enter builds the scene objects from it, so tests change saves and
 * level data before calling Enter. A fake dialogue player holds each closing callback until the
 * test runs it, which lets a test look at the house while a dialogue is still open. Scene names
 * that do not exist turn a scene load into a logged error that can be searched for.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "HouseTestKit.h"
#include "game/Module.SaveLoad/HolderTestWorld.h"
#include "game/Scripts/Core.DuredeHouse/Architecture/HouseStory.h"
#include "game/Scripts/Core.DuredeHouse/DuredeHouseHandler.h"
#include "game/Scripts/Core.DuredeHouse/Epilogue/EpilogueHandler.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Handler/FurnitureHandler_Prop.h"
#include "game/Scripts/Core.DuredeHouse/PostDecorator/PostDeco_DialogueTip.h"
#include "game/Scripts/Core.DuredeHouse/PreDecorator/PreDeco_ButtonActivate.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "game/Scripts/Module.SaveLoad/Architecture/LevelResultStatistic.h"
#include "game/Scripts/SharedVariables/HouseReturnTypeVariable.h"
#include "platform/shared/Event.h"

using namespace HouseTest;
using Architecture::HouseReturnType;
using Tovrin::Core::Puzzle::Enum::PostDialogueAction;
using Tovrin::Module::Dialogue::Architecture::DialogueSO;

namespace {

// Stands in for the dialogue player. It remembers each dialogue opened and leaves it open until
// CloseCurrent is called, so a test decides when the follow-up runs.
struct FakeDialogues : Engine::Behaviour, Architecture::IDialoguePlayer {
    std::vector<const DialogueSO*> opened;
    std::function<void()> pending;
    bool Open(const DialogueSO* d, std::function<void()> onClosed, bool) override {
        opened.push_back(d);
        // Holds a single callback: opening another dialogue before closing replaces the earlier
        // one without running it.
        pending = std::move(onClosed);
        return true;
    }
    void CloseCurrent() {
        // Empties pending before the callback runs, so a callback that opens another dialogue can
        // store its own, and a second close without a new dialogue does nothing.
        if (auto f = std::exchange(pending, nullptr))
            f();
    }
};

std::unique_ptr<DialogueSO> Dialogue(const std::string& name, int lines) {
    auto d = std::make_unique<DialogueSO>();
    d->SetName(name);
    // The line count alone matters to these tests: the entries are default-constructed, and 0
    // gives a dialogue without lines.
    d->Initialize("s", "l", name,
                  std::vector<Tovrin::Module::Dialogue::Architecture::Data::ScriptData>(
                      static_cast<std::size_t>(lines)));
    return d;
}

// One house: three main levels and an ending, three cats (two earned), one liked box, a mission-select
// popup, the return-tip decorator and (optionally) a dialogue player.
struct House {
    explicit House(bool withSaves = true, bool withPlayer = true) {
        first = w.Level("Level_01");
        second = w.Level("Level_02");
        third = w.Level("Level_03");
        ending = w.Level("Ending");
        // The level table and the ending are assigned in the callback given to StartSaves, while
        // cats are earned after it returns, once the house save can be used. Without saves, both
        // steps are skipped.
        if (withSaves) {
            w.StartSaves([&] {
                w.level->levelTable = w.Table({first, second, third});
                w.level->levelDataEnding = ending;
            });
            w.house->EarnCat(CatFlag::Nabi | CatFlag::Daisy);
        }
        if (withPlayer)
            player = Engine::GameObject::Create("Dialogues")->AddComponent<FakeDialogues>();
        MakeFloor();
        firstTip = Dialogue("ReturnTipFirst", 2);
        againTip = Dialogue("ReturnTipAgain", 2);
    }
    /// Builds the scene's house objects and lets it start.
    void Enter(HouseReturnType how) {
        // The return type and the lock are set before the house object exists, because the handler
        // reads them as it starts. Resetting the lock here means that a lock seen after Enter
        // comes from this entry.
        returnType.SetValue(how);
        locked.SetValue(false);
        // Nabi and Daisy were earned in the constructor and Ember was not, so index 2 is the cat
        // expected to be hidden. The list grows with each Enter, and a second call passes the
        // earlier cats to the new handler as well.
        for (CatFlag flag : {CatFlag::Nabi, CatFlag::Daisy, CatFlag::Ember})
            cats.push_back(MakeCat(assets, "Cat", flag, {0, 0, 0}));
        auto* boxData = new Craft::Scriptable::SO_FurnitureData();
        boxData->SetHash(7);
        // Being built in, the box needs no stored placement to be available to the cats.
        boxData->SetIsBuiltIn(true);
        owned.emplace_back(boxData);
        auto* box = MakePiece(assets, "Box", {2, 0, 0}, CatFlag::All, CatFlag::None);
        auto* boxHandler = box->GetGameObject()->AddComponent<Furniture::Handler::FurnitureHandler_Prop>();
        boxHandler->data = boxData;
        boxHandler->brain = box;
        popup = Engine::GameObject::Create("MissionSelect");
        popup->SetActive(false);

        auto* go = Engine::GameObject::Create("House");
        // Stays inactive while the tip and the handler are wired, so neither starts with missing
        // references. Activating it and stepping one frame then runs the entry.
        go->SetActive(false);
        auto* tipObject = Child(go, "Tips");
        tip = tipObject->AddComponent<PostDecorator::PostDeco_DialogueTip>();
        tip->onMissionSelectPopupClosed = &popupClosed;
        tip->missionSelectPopup = popup;
        tip->houseReturnType = &returnType;
        tip->minLevel = first;
        tip->onFirstReturnDlg = firstTip.get();
        tip->onReturnAgainDlg = againTip.get();
        handler = go->AddComponent<DuredeHouseHandler>();
        handler->returnType = &returnType;
        handler->isInputLocked = &locked;
        // No scene has this name, so a request to load the puzzle shows up as a logged error
        // containing it.
        handler->puzzleScn = "NoSuchPuzzleScene";
        for (auto* c : cats)
            handler->cats.emplace_back(c);
        handler->missionSelect = popup;
        go->SetActive(true);
        w.world.StepFrames(1);
    }
    // Counts how often a dialogue was opened, and gives 0 when the house was built without a
    // player.
    int Opened(const DialogueSO* d) const {
        return player ? static_cast<int>(std::count(player->opened.begin(), player->opened.end(), d)) : 0;
    }

    // Declared first, so the world is built before the other members and outlives them at
    // destruction.
    HolderTesting::HolderTestWorld w;
    Assets assets;
    const Tovrin::Core::Puzzle::Data::SO_LevelData *first, *second, *third, *ending;
    FakeDialogues* player = nullptr;
    std::unique_ptr<DialogueSO> firstTip, againTip;
    Tovrin::SharedVariables::HouseReturnTypeVariable returnType;
    Shared::BoolVariable locked;
    Shared::VoidEvent popupClosed;
    std::vector<CatBrain*> cats;
    // Holds the furniture data that the handlers refer to by raw pointer.
    std::vector<std::unique_ptr<Craft::Scriptable::SO_FurnitureData>> owned;
    Engine::GameObject* popup = nullptr;
    PostDecorator::PostDeco_DialogueTip* tip = nullptr;
    DuredeHouseHandler* handler = nullptr;
};

TEST(DuredeHouseEntry, EveryReturnTypeOpensTheHouseAsItShould) {
    struct Case {
        HouseReturnType how;
        bool missionSelectOpen;
        bool tipAtEntry;
        bool tipWhenPopupCloses;
    };
    // The two forced types skip the return tip entirely. MissionSelect opens the popup at entry
    // and holds the tip back until the popup closes, while None behaves like House.
    const Case cases[] = {
        {HouseReturnType::None, false, true, false},
        {HouseReturnType::HouseForced, false, false, false},
        {HouseReturnType::MissionSelectForced, true, false, false},
        {HouseReturnType::House, false, true, false},
        {HouseReturnType::MissionSelect, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        // A fixed seed makes each case run the same way every time.
        Engine::Random::InitState(11);
        House h;
        h.Enter(c.how);
        EXPECT_FALSE(h.locked.Value());
        EXPECT_EQ(h.handler->CurrentMaxLevel(), h.first);
        EXPECT_EQ(h.popup->ActiveSelf(), c.missionSelectOpen);
        EXPECT_EQ(h.Opened(h.firstTip.get()), c.tipAtEntry ? 1 : 0);
        // Hides the popup and raises its event by hand, as closing it would. For House the first
        // tip has already played, so its count must stay at 1 and not reach 2.
        h.popup->SetActive(false);
        h.popupClosed.Raise();
        EXPECT_EQ(h.Opened(h.firstTip.get()), (c.tipAtEntry || c.tipWhenPopupCloses) ? 1 : 0);
        // Earned cats are out, the other one is hidden; the box is offered to them.
        EXPECT_TRUE(h.cats[0]->GetGameObject()->ActiveSelf());
        EXPECT_TRUE(h.cats[1]->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(h.cats[2]->GetGameObject()->ActiveSelf());
        // The one brain is that of the box.
        ASSERT_EQ(h.handler->Brains().size(), 1u);
        EXPECT_TRUE(h.w.world.Errors().empty());
    }
}

TEST(DuredeHouseEntry, ReturnTipsPlayFirstThenAgainThenNever) {
    House h;
    h.Enter(HouseReturnType::House);
    EXPECT_EQ(h.Opened(h.firstTip.get()), 1);
    // Calls the decorator directly, so this makes four entries in all: the first tip, the again
    // tip, then two without any tip.
    for (int again = 0; again < 3; ++again)
        h.tip->OnPostHouseEnter(h.first);
    EXPECT_EQ(h.Opened(h.againTip.get()), 1);
    EXPECT_EQ(h.Opened(h.firstTip.get()), 1);
}

// Input stays locked while the dialogue is open, and the closing callback carries out the level's
// action. Going to the puzzle keeps the lock, since the house is being left.
TEST(DuredeHouseEntry, TheHouseDialoguePlaysOnTheFirstEntryOnlyAndItsActionFollows) {
    struct Case {
        const char* what;
        PostDialogueAction action;
        bool unlockedAfter, missionSelectAfter, puzzleRequested;
    };
    const Case cases[] = {
        {"none", PostDialogueAction::None, true, false, false},
        {"to level select", PostDialogueAction::ToLevelSelect, true, true, false},
        // Without a transition in the scene the puzzle loads directly.
        {"to the puzzle", PostDialogueAction::ToPuzzle, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        House h;
        auto talk = Dialogue("HouseTalk", 3);
        // The fixture keeps its levels const; the cast is needed to give this one a dialogue and
        // an action.
        auto* level = const_cast<Tovrin::Core::Puzzle::Data::SO_LevelData*>(h.first);
        level->houseDialogue = talk.get();
        level->postHouseDialogueAction = c.action;
        // A forced return plays no tip, so the house dialogue is the one that CloseCurrent closes.
        h.Enter(HouseReturnType::HouseForced);
        EXPECT_EQ(h.Opened(talk.get()), 1);
        EXPECT_TRUE(h.locked.Value());
        h.player->CloseCurrent();
        EXPECT_EQ(h.locked.Value(), !c.unlockedAfter);
        EXPECT_EQ(h.popup->ActiveSelf(), c.missionSelectAfter);
        h.w.world.StepFrames(2);
        bool requested = false;
        for (const auto& e : h.w.world.Errors())
            requested = requested || e.find("NoSuchPuzzleScene") != std::string::npos;
        EXPECT_EQ(requested, c.puzzleRequested);
        // The second entry has no dialogue and opens at once.
        h.player->opened.clear();
        // Removes the first handler, so the second entry runs on a new one and must learn from
        // outside it that the dialogue has been played.
        Engine::DestroyImmediate(h.handler->GetGameObject());
        h.Enter(HouseReturnType::HouseForced);
        EXPECT_EQ(h.Opened(talk.get()), 0);
        EXPECT_FALSE(h.locked.Value());
        // The dialogue is destroyed before the house at the end of the loop body, so the level
        // must not keep pointing at it.
        level->houseDialogue = nullptr;
    }
}

// Each case takes away one thing the house dialogue depends on. The entry must log what is lacking
// and still unlock, or the player would be stuck with no dialogue to close.
TEST(DuredeHouseEntry, TheHouseNeverStaysLockedForWantOfSomething) {
    struct Case {
        const char* what;
        bool saves, player;
        int lines;
        const char* logged;
    };
    const Case cases[] = {
        {"no level save data", false, true, 3, "no level save data"},
        {"no dialogue player", true, false, 3, "no dialogue player"},
        {"a dialogue without lines", true, true, 0, "has no lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        House h(c.saves, c.player);
        auto talk = Dialogue("HouseTalk", c.lines);
        auto* level = const_cast<Tovrin::Core::Puzzle::Data::SO_LevelData*>(h.first);
        level->houseDialogue = talk.get();
        h.Enter(HouseReturnType::House);
        EXPECT_FALSE(h.locked.Value());
        EXPECT_TRUE(h.w.world.Logged(c.logged));
        level->houseDialogue = nullptr;
    }
}

TEST(DuredeHouseEntry, AfterTheEndingTheEpiloguePlaysInsteadAndTheHouseStaysLocked) {
    House h;
    // Clearing the ending is what makes the next entry play the epilogue.
    h.w.level->OnClearLevel(h.ending, Tovrin::Module::SaveLoad::Architecture::LevelResultStatistic());
    auto epilogueTalk = Dialogue("Epilogue", 2);
    Shared::BoolVariable epilogueLocked;
    auto* epilogueObject = Engine::GameObject::Create("Epilogue");
    // Left inactive on purpose: the house handler has to activate it, which is checked further
    // down.
    epilogueObject->SetActive(false);
    auto* rig = Engine::GameObject::Create("Rig")->GetTransform();
    auto* thanks = Engine::GameObject::Create("ThankYou");
    auto* epilogue = epilogueObject->AddComponent<Epilogue::EpilogueHandler>();
    epilogue->isLocked = &epilogueLocked;
    epilogue->camHandle = rig;
    epilogue->camInitPos = {0, 6, -10};
    epilogue->thankYouCanvasTemplate = thanks;
    epilogue->epilogueDlg = epilogueTalk.get();
    epilogue->reloadScn = "NoSuchTitleScene";
    // The epilogue handler must exist before the entry looks for it.
    h.returnType.SetValue(HouseReturnType::HouseForced);
    // Ember is not earned and would be hidden by a normal entry; staying visible shows that the
    // epilogue skips that step.
    auto* stay = MakeCat(h.assets, "Stay", CatFlag::Ember, {1, 0, 1});
    auto* go = Engine::GameObject::Create("House");
    go->SetActive(false);
    auto* handler = go->AddComponent<DuredeHouseHandler>();
    handler->isInputLocked = &h.locked;
    handler->cats.emplace_back(stay);
    handler->epilogueHandler = epilogue;
    go->SetActive(true);
    h.w.world.StepFrames(1);

    EXPECT_TRUE(h.locked.Value());
    EXPECT_TRUE(epilogueLocked.Value());
    EXPECT_TRUE(epilogueObject->ActiveSelf());
    EXPECT_TRUE(stay->GetGameObject()->ActiveSelf()); // cats keep their scene state
    // By now the camera rig must have reached the origin, within 0.001, although camInitPos is (0,
    // 6, -10), and the epilogue dialogue must have opened once.
    h.w.world.StepSeconds(3.6);
    EXPECT_LT(rig->Position().Magnitude(), 1e-3f);
    ASSERT_EQ(h.Opened(epilogueTalk.get()), 1);
    // Closing the dialogue brings up the thank-you canvas, and the title scene is requested within
    // the next 3.2 seconds. The house lock holds through all of it.
    h.player->CloseCurrent();
    EXPECT_TRUE(epilogue->thankYouInst->ActiveSelf());
    h.w.world.StepSeconds(3.2);
    EXPECT_TRUE(h.w.world.Logged("NoSuchTitleScene"));
    EXPECT_TRUE(h.locked.Value());
    // Only once: the next entry is a normal one.
    EXPECT_FALSE(h.w.level->ShowEpilogue());
}

} // namespace

namespace {

TEST(DuredeHouseEntry, StartButtonWaitsForTheEntryThenStartsTheNextLevel) {
    struct Case {
        const char* what;
        int cleared; // main levels cleared before the entry
        bool lockedWhenPressed;
        const char* expectedCurrent; // none: unchanged
    };
    // With one level cleared the button leads to Level_02; with all three cleared no main level is
    // left, so it leads to the ending.
    const Case cases[] = {
        {"locked: nothing happens", 0, true, nullptr},
        {"a new game starts the second level after the first's clear", 1, false, "Level_02"},
        {"after the last main level: the ending", 3, false, "Ending"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        House h;
        const Tovrin::Core::Puzzle::Data::SO_LevelData* mains[] = {h.first, h.second, h.third};
        for (int i = 0; i < c.cleared; ++i)
            h.w.level->OnClearLevel(mains[i], Tovrin::Module::SaveLoad::Architecture::LevelResultStatistic());
        h.Enter(HouseReturnType::House);
        // Read after Enter, so a change made by the entry itself is not mistaken for an effect of
        // the button.
        const auto* before = h.w.level->GetCurrLevel();
        // Must come after Enter, which resets the lock to false and would undo the locked case.
        h.locked.SetValue(c.lockedWhenPressed);
        h.handler->OnClickStartMission();
        h.w.world.StepFrames(2);
        if (c.expectedCurrent) {
            const Tovrin::Core::Puzzle::Data::SO_LevelData* next = nullptr;
            h.w.level->GetNextLevel(next);
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->Name(), c.expectedCurrent);
            // The ending is no main level, so the current level only reads back for main levels.
            if (next != h.ending)
                EXPECT_EQ(h.w.level->GetCurrLevel(), next);
            EXPECT_TRUE(h.w.world.Logged("NoSuchPuzzleScene"));
        } else {
            // A press while locked must leave the current level alone and request no scene.
            EXPECT_EQ(h.w.level->GetCurrLevel(), before);
            EXPECT_FALSE(h.w.world.Logged("NoSuchPuzzleScene"));
        }
    }
}

} // namespace
