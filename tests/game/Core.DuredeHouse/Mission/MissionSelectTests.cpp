/*
 * Checks what the level map shows and starts for a given save. A test builds a MissionMap, which
 * makes the levels and starts the save, then clears levels, and only then calls Build, because the
 * bubbles take their look from the save when the map opens. From there it reads the bubbles'
 * fields and objects, or reopens the map by switching its content off and on. The handler, the
 * bubbles and the level holder all work on the same save, so changes made through the holder after
 * Build show only once the map is opened again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Runtime/Effect/SimpleFloatingEffect.h"
#include "framework/Runtime/Module.Transition/Effect/TransitionEffect.h"
#include "framework/Runtime/Module.Transition/TransitionSingleton.h"
#include "framework/Runtime/Utility/CustomButton.h"
#include "game/Module.SaveLoad/HolderTestWorld.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Core.DuredeHouse/MissionBubble.h"
#include "game/Scripts/Core.DuredeHouse/MissionBubbleHandler.h"
#include "game/Scripts/Module.SaveLoad/Architecture/LevelResultStatistic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using namespace HolderTesting;
using Tovrin::Core::DuredeHouse::Craft::Enum::FurnitureState;
using Tovrin::Core::DuredeHouse::Craft::Scriptable::SO_FurnitureData;
using Tovrin::Core::DuredeHouse::Mission::MissionBubble;
using Tovrin::Core::DuredeHouse::Mission::MissionBubbleHandler;

namespace {

// A cover that stays on for a second, so that a transition is running meanwhile.
class SlowCover : public Brasko::Module::Transition::Effect::TransitionEffect {
public:
    ::Tween::Sequence StartTransition() override {
        // The cover appears at once and the returned sequence keeps the transition running for a
        // second, far longer than the two frames the click test steps.
        SetCanvasActive(true);
        return ::Tween::Sequence::Create().AppendInterval(1.0f);
    }
    ::Tween::Sequence EndTransition() override { return ::Tween::Sequence::Create(); }
};

// The values are the places of the sprites in pins and in a bubble's pivotSprites, so the order
// here and there must stay the same.
enum class Pin { Plain = 0, Cleared = 1, Next = 2 };

// Six main levels with the ending last, as the game lists them, and one bonus level after the second.
class MissionMap {
public:
    // With the ending listed, main holds seven levels and the ending is main[6]; without it, main
    // holds six. In both cases the ending is still given to the level holder, so the rules for it
    // can be tested with the list lacking it.
    explicit MissionMap(bool endingInMainList = true) {
        for (int i = 1; i <= 6; ++i) {
            SO_LevelData* level = w.Level("Level_0" + std::to_string(i));
            // The third level, main[2], is the only one with a collectible. The icon test relies
            // on this when it looks at bubbles[2] and uses bubbles[1] as the one without.
            if (i == 3)
                level->collectibleFurniture = &collectible;
            main.push_back(level);
        }
        ending = w.Level("Ending");
        if (endingInMainList)
            main.push_back(ending);
        bonus = w.Level("Bonus_01");
        // The bonus depends on main[1], the second level, so it opens after two clears and not
        // after one.
        bonus->dependentLevel = main[1];
        collectible.SetNameKey("Furniture_Lamp");
        const auto* table = w.Table({main.begin(), main.end()}, {bonus});
        w.StartSaves([&] {
            w.level->levelTable = table;
            w.level->levelDataFirst = main[0];
            w.level->levelDataTutorial = main[0];
            w.level->levelDataEnding = ending;
        });
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        // Stores addresses of this object's own sprites. A MissionMap must therefore stay where it
        // was built and not be copied.
        for (auto& s : sprites)
            pins.push_back(&s);
    }

    void Clear(const SO_LevelData* level) {
        Tovrin::Module::SaveLoad::Architecture::LevelResultStatistic s;
        s.stepCount = 10;
        w.level->OnClearLevel(level, s);
    }
    // Clears from the first level on without gaps. The count must not exceed the size of main, so
    // 7 is allowed only when the ending is listed.
    void ClearMain(int count) {
        for (int i = 0; i < count; ++i)
            Clear(main[static_cast<std::size_t>(i)]);
    }

    /// The map under a scroll view, one bubble per level (and one without a level), built closed.
    void Build() {
        auto* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({1920, 1080});
        canvas->AddComponent<Engine::UI::Canvas>();
        auto* view = Engine::GameObject::Create("View", canvas);
        auto* viewRect = view->AddComponent<Engine::UI::RectTransform>();
        viewRect->SetSizeDelta({800, 600});
        content = Engine::GameObject::Create("Content", view);
        auto* contentRect = content->AddComponent<Engine::UI::RectTransform>();
        contentRect->SetSizeDelta({4000, 600});
        scroll = view->AddComponent<Engine::UI::ScrollRect>();
        scroll->content = contentRect;
        scroll->horizontal = true;
        scroll->vertical = false;
        // The content is switched off while it is filled, so the handler and bubbles first see the
        // map when it is complete. This also leaves time to set isBonus, which happens after
        // Bubble has returned.
        content->SetActive(false);
        handler = content->AddComponent<MissionBubbleHandler>();
        handler->scrollRect = scroll;
        handler->isEnabled = &shown;
        handler->onClosed = &closed;
        // Positions count from the middle of the content, which is 4000 wide and so starts at
        // -2000. The first bubble at -1300 is 700 from that edge, and the next ones follow 500
        // apart.
        int x = -1800 + 500;
        std::vector<const SO_LevelData*> levels = main;
        // The order matters to the tests: bubbles[i] belongs to main[i], the bonus comes after the
        // main levels, and the bubble without a level is last, where bubbles.back() finds it.
        levels.push_back(bonus);
        levels.push_back(nullptr);
        for (const auto* level : levels) {
            auto* b = Bubble(level, x);
            b->isBonus = level == bonus;
            x += 500;
        }
        content->SetActive(true);
    }
    MissionBubble* Bubble(const SO_LevelData* level, int x) {
        auto* go = Engine::GameObject::Create(level ? level->Name() : "Empty", content);
        go->AddComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({static_cast<float>(x), 0.0f});
        auto* b = go->AddComponent<MissionBubble>();
        b->levelData = level;
        b->btn = go->AddComponent<Brasko::Utility::CustomButton>();
        b->pivotImg = go->AddComponent<Engine::UI::Image>();
        // The bobbing moves a picture inside the bubble, never the bubble's own place on the map.
        auto* graphic = Engine::GameObject::Create("Graphic", go);
        graphic->AddComponent<Engine::UI::RectTransform>();
        b->floatingEffect = graphic->AddComponent<Brasko::Effect::SimpleFloatingEffect>();
        b->goalEffect = Engine::GameObject::Create("Goal", go);
        b->checkmark = Engine::GameObject::Create("Check", go);
        b->zeolite = Engine::GameObject::Create("Collectible", go);
        // Each bubble gets the same three sprites that PinOf compares with, which turns the
        // picture shown into a value a test can name.
        b->pivotSprites = {pins[0], pins[1], pins[2]};
        // The scene a started level loads; the click test expects exactly this name in its list of
        // loads.
        b->puzzleScn = "UiWidgets";
        bubbles.push_back(b);
        return b;
    }
    Pin PinOf(const MissionBubble* b) const {
        const auto* s = b->pivotImg->GetSprite();
        // A sprite that is neither the cleared nor the next one counts as Plain, and that includes
        // no sprite at all.
        return s == pins[1] ? Pin::Cleared : (s == pins[2] ? Pin::Next : Pin::Plain);
    }
    MissionBubble* Of(const SO_LevelData* level) const {
        // The first match wins. Passing null finds the bubble without a level, and a level that
        // has no bubble gives null.
        for (auto* b : bubbles)
            if (b->levelData == level)
                return b;
        return nullptr;
    }

    // What the scene objects point to outlives the world that destroys them.
    SO_FurnitureData collectible;
    Engine::Sprite sprites[3];
    std::vector<const Engine::Sprite*> pins;
    Shared::BoolVariable shown;
    Shared::VoidEvent closed;
    HolderTestWorld w;
    std::vector<const SO_LevelData*> main;
    SO_LevelData* ending = nullptr;
    SO_LevelData* bonus = nullptr;
    Engine::GameObject* content = nullptr;
    Engine::UI::ScrollRect* scroll = nullptr;
    MissionBubbleHandler* handler = nullptr;
    std::vector<MissionBubble*> bubbles;
};

TEST(MissionSelect, BubblesShowClearedNextAndLockedLevelsFromTheSave) {
    struct Case {
        const char* what;
        int cleared;
        int next;
        bool bonusOpen;
    };
    // With one level cleared, bubble 0 is cleared, bubble 1 is next and bubbles 2 to 5 are locked.
    // With five cleared, bubble 5 is next, so none of the six is locked.
    const Case cases[] = {
        {"new game", 0, 0, false},
        {"one level cleared: the bonus waits for the second", 1, 1, false},
        {"five levels cleared", 5, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionMap map;
        map.ClearMain(c.cleared);
        map.Build();
        EXPECT_TRUE(map.shown.Value());
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            const auto* b = map.bubbles[static_cast<std::size_t>(i)];
            const bool cleared = i < c.cleared;
            EXPECT_EQ(b->isCleared, cleared);
            // Open means cleared or next, hence up to and including the next index. The button
            // must agree with the flag, since a player meets the button and the code asks the
            // flag.
            EXPECT_EQ(b->isInteractable, i <= c.next);
            EXPECT_EQ(b->btn->IsEnabled(), i <= c.next);
            EXPECT_EQ(b->checkmark->ActiveSelf(), cleared);
            EXPECT_EQ(map.PinOf(b), cleared ? Pin::Cleared : (i == c.next ? Pin::Next : Pin::Plain));
            // Only the next level carries the goal mark and bobs; a cleared level is open too but
            // stays still.
            EXPECT_EQ(b->goalEffect->ActiveSelf(), i == c.next);
            EXPECT_EQ(b->floatingEffect->Enabled(), i == c.next);
        }
        EXPECT_EQ(map.Of(map.bonus)->isInteractable, c.bonusOpen);
        // The bonus is alone in its list, so its index is 0 once open. While it is closed, a
        // special index marks it as locked.
        EXPECT_EQ(map.Of(map.bonus)->thisIndex, c.bonusOpen ? 0 : MissionBubble::LockedBonusIndex);
        EXPECT_FALSE(map.bubbles.back()->GetGameObject()->ActiveSelf()) << "a bubble without a level hides";
        auto* current = map.bubbles[static_cast<std::size_t>(c.next)];
        EXPECT_EQ(map.handler->currBubble.Get(), current);
        // The current bubble is also the selected object of the event system, so a player without
        // a pointer starts from it.
        EXPECT_EQ(Engine::UI::EventSystem::Current()->CurrentSelectedGameObject(), current->GetGameObject());
    }
}

TEST(MissionSelect, EveryMainLevelStaysOpenOnceTheLastOneAndTheEndingAreCleared) {
    struct Case {
        const char* what;
        bool endingInMainList;
        int cleared; // main levels, the ending included when it is listed
    };
    // With the ending listed, six clears leave the ending itself, index 6, as the next level, and
    // seven leave nothing to clear. With the ending in no list, six clears already cover the whole
    // of main.
    const Case cases[] = {
        {"the last level before the ending cleared", true, 6},
        {"the ending cleared", true, 7},
        {"the ending in no list, every level cleared", false, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionMap map(c.endingInMainList);
        map.ClearMain(c.cleared);
        map.Build();
        for (std::size_t i = 0; i < map.main.size(); ++i) {
            SCOPED_TRACE(map.main[i]->Name());
            EXPECT_TRUE(map.Of(map.main[i])->isInteractable);
        }
        EXPECT_TRUE(map.Of(map.bonus)->isInteractable);
        // Index 6 is the ending when it is listed and one past the last level when it is not. A
        // level is open up to the next index, so anything from 6 on keeps main[0] to main[5] open.
        EXPECT_GE(MissionBubbleHandler::NextLevelIndex(*map.w.level), 6);
    }
}

TEST(MissionSelect, TheCollectibleIconShowsUntilItsPieceIsEarned) {
    struct Case {
        const char* what;
        std::optional<FurnitureState> state;
        bool icon;
    };
    const Case cases[] = {
        {"never found", std::nullopt, true},
        {"found", FurnitureState::NotCrafted, false},
        {"crafted", FurnitureState::NotPlaced, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionMap map;
        // Replays the steps of a player: an empty state does neither call, "found" only earns the
        // piece, and "crafted" earns it and then crafts it. Comparing an empty optional with a
        // state is false, so the first case skips the crafting as well.
        if (c.state)
            map.w.house->EarnFurniture("Furniture_Lamp");
        if (c.state == FurnitureState::NotPlaced)
            map.w.house->CraftFurniture("Furniture_Lamp");
        map.Build();
        // Only a piece never found shows the icon. Being found is enough to hide it, and crafting
        // does not bring it back.
        EXPECT_EQ(map.bubbles[2]->zeolite->ActiveSelf(), c.icon);
        EXPECT_EQ(map.bubbles[2]->zeoliteName, "Furniture_Lamp");
        EXPECT_FALSE(map.bubbles[1]->zeolite->ActiveSelf()) << "a level without a collectible";
    }
}

TEST(MissionSelect, AClearedLevelOutOfReachShowsItsPinButNoCheckMark) {
    MissionMap map;
    map.w.level->OnVisitLevel(map.main[4]);
    // Sets the flag straight in the progress of the fifth level while the four before it stay
    // uncleared. The next level is therefore still index 0, and index 4 lies out of reach although
    // it counts as cleared.
    map.w.level->GetLevelProgress(map.main[4])->isLevelCleared = true;
    map.Build();
    const auto* b = map.bubbles[4];
    EXPECT_FALSE(b->isInteractable);
    EXPECT_EQ(map.PinOf(b), Pin::Cleared);
    EXPECT_FALSE(b->checkmark->ActiveSelf());
}

TEST(MissionSelect, OpeningScrollsTheCurrentBubbleToTheMiddleOneFrameLater) {
    MissionMap map;
    map.ClearMain(5);
    struct Case {
        int current;
        float scroll;
    };
    // Bubble i sits 700 + 500 i units from the map's left edge; centred, the view starts 400 before it.
    const Case cases[] = {{1, (1200.0f - 400.0f) / 3200.0f}, {5, (3200.0f - 400.0f) / 3200.0f}};
    // The content is 4000 wide and the view 800, so the scroll range is 3200 and half a view is
    // 400. The cases come to 800 / 3200 = 0.25 and 2800 / 3200 = 0.875.
    map.Build();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        // The current level is taken up when the map opens, so it is changed while the map is
        // closed.
        map.content->SetActive(false);
        map.w.level->SetCurrLevel(map.main[static_cast<std::size_t>(c.current)]);
        map.content->SetActive(true);
        // Read after opening but before a frame has run. The scroll must still be at its old place
        // here, 0.25 in the second case, which shows that the move waits for a frame.
        const float before = map.scroll->HorizontalNormalizedPosition();
        map.w.world.StepFrames(2);
        EXPECT_NE(map.scroll->HorizontalNormalizedPosition(), before);
        EXPECT_NEAR(map.scroll->HorizontalNormalizedPosition(), c.scroll, 1e-3f);
    }
    map.content->SetActive(false);
    // Closing the map must also turn the shared flag off, the counterpart of the check that Build
    // turns it on.
    EXPECT_FALSE(map.shown.Value());
}

TEST(MissionSelect, AClickStartsAnOpenLevelButNotALockedOneNorDuringATransition) {
    struct Case {
        const char* what;
        int bubble;
        bool transition;
        bool starts;
    };
    const Case cases[] = {
        {"the current level", 0, false, true},
        {"a locked level", 3, false, false},
        {"while a transition runs", 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MissionMap map;
        // One clear opens bubbles 0 and 1, so bubble 3 is locked. Bubble 0 is already cleared and
        // still starts, as open levels can be played again.
        map.ClearMain(1);
        map.w.level->SetCurrLevel(map.main[0]);
        map.Build();
        if (c.transition) {
            auto* t = Engine::GameObject::Create("Transition");
            auto* singleton = t->AddComponent<Brasko::Module::Transition::TransitionSingleton>();
            auto* canvas = Engine::GameObject::Create("Cover", t);
            // The cover's canvas is a separate object that starts switched off, so the effect can
            // show it without touching the object that carries the transition itself.
            canvas->SetActive(false);
            auto* cover = t->AddComponent<SlowCover>();
            cover->canvas = canvas->AddComponent<Engine::UI::Canvas>();
            singleton->targetEffects.emplace_back(cover);
            // Plays the effect at index 0, the SlowCover just added, so the click below falls
            // inside its one second.
            Brasko::Module::Transition::TransitionSingleton::StartTransition(0);
        }
        std::vector<std::string> loads;
        auto watch = Engine::SceneManager::SceneLoaded().Add(
            [&](Engine::Scene* s, Engine::LoadSceneMode) { loads.push_back(s->Name()); });
        const auto* before = map.w.level->GetCurrLevel();
        // Calls the click's method directly and not through the button. A locked bubble's button
        // is disabled, so only this way does the test reach the method's own refusal.
        map.bubbles[static_cast<std::size_t>(c.bubble)]->OnClickMoveLevel();
        // A refused click must leave the current level alone at once, not only skip the load. In
        // the case that starts, the clicked level is already the current one, so comparing would
        // prove nothing.
        if (!c.starts)
            EXPECT_EQ(map.w.level->GetCurrLevel(), before);
        map.w.world.StepFrames(2);
        // The whole list is compared, so loading the scene twice or loading another one fails too.
        EXPECT_EQ(loads, c.starts ? std::vector<std::string>{"UiWidgets"} : std::vector<std::string>{});
    }
}

} // namespace
