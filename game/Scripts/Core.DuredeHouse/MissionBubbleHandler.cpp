/*
 * Refreshes the whole mission map each time it is enabled. Awake collects the bubbles once;
 * OnEnable then reads the saves, works out one availability limit, passes it to every bubble's
 * Init and keeps the bubble that reports itself as the current level's. That bubble, held in
 * currBubble, is selected at once and scrolled to a frame later. The isEnabled variable and the
 * onClosed event tell the rest of the game when the map opens and closes.
 */
#include "game/Scripts/Core.DuredeHouse/MissionBubbleHandler.h"

#include <algorithm>

#include "framework/Runtime/Extensions/ScrollRectExtension.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Core.DuredeHouse/MissionBubble.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/Awaiters.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Tovrin::Core::DuredeHouse::Mission {

ENGINE_REGISTER(MissionBubbleHandler);

using Saves = Brasko::Module::SaveLoad::SaveLoadSingleton;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Level;

void MissionBubbleHandler::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("isEnabled", isEnabled);
    r.Field("onClosed", onClosed);
    r.Field("scrollRect", scrollRect);
}

void MissionBubbleHandler::Awake() {
    missionBubbles.clear();
    for (auto* bubble : GetGameObject()->GetComponentsInChildren<MissionBubble>())
        missionBubbles.emplace_back(bubble);
}

int MissionBubbleHandler::NextLevelIndex(const SaveDataHolder_Level& levels) {
    const SaveDataHolder_Level::Level* next = nullptr;
    const bool isEnding = levels.GetNextLevel(next);
    // Once the ending is next every main level has been cleared, so all of them stay open, wherever the
    // ending itself stands in the main list (or when it stands in none).
    if (isEnding) {
        // For example, with 12 main levels and the ending at index 5, the limit is max(6, 12) =
        // 12, which covers indices 0 to 11. Locked bonus levels, at 10000, still stay shut.
        // Without a level table the count is 0 and only the ending's own index matters.
        const int count = levels.levelTable ? static_cast<int>(levels.levelTable->MainLevels().size()) : 0;
        return std::max(levels.GetLevelIndex(next) + 1, count);
    }
    return levels.GetLevelIndex(next);
}

void MissionBubbleHandler::OnEnable() {
    if (isEnabled)
        isEnabled->SetValue(true);
    auto* levels = Saves::Get<SaveDataHolder_Level>();
    auto* house = Saves::Get<SaveDataHolder_House>();
    if (missionBubbles.empty())
        return;
    // The first bubble is the fallback: it stays current when there is no level save or when no
    // bubble matches the current level.
    currBubble = missionBubbles.front();
    if (levels) {
        const auto* currLevel = levels->GetCurrLevel();
        const SaveDataHolder_Level::Level* nextLevel = nullptr;
        // Only the level is wanted here, for the bubbles to compare themselves with; whether it is
        // the ending matters only inside NextLevelIndex.
        levels->GetNextLevel(nextLevel);
        const int nextLevelIndex = NextLevelIndex(*levels);
        // Every bubble has to be initialised, so the loop does not stop at a match; if several
        // report the current level, the last one wins.
        for (auto& bubble : missionBubbles)
            if (bubble && bubble->Init(levels, house, currLevel, nextLevel, nextLevelIndex))
                currBubble = bubble;
    }
    if (!currBubble)
        currBubble = missionBubbles.front();
    if (auto* events = Engine::UI::EventSystem::Current(); events && currBubble)
        events->SetSelectedGameObject(currBubble->GetGameObject());
    DelayedFocus();
}

void MissionBubbleHandler::OnDisable() {
    // Cleared before the event is raised, so listeners to onClosed already read the map as closed.
    if (isEnabled)
        isEnabled->SetValue(false);
    if (onClosed)
        onClosed->Raise();
}

void MissionBubbleHandler::DelayedFocus() {
    // No caller waits for the scroll; the task runs on by itself after OnEnable has returned.
    FocusNextFrame().Forget();
}

Tasks::Task<void> MissionBubbleHandler::FocusNextFrame() {
    // Closing the map within this frame does not cancel it (scrolling a hidden view is harmless); only
    // the map's destruction does.
    co_await Tasks::BindTo(this);
    co_await Tasks::NextFrame();
    // Checked after the wait, because either object may have gone during the frame in between.
    if (!currBubble || !scrollRect)
        co_return;
    auto* item = dynamic_cast<Engine::UI::RectTransform*>(currBubble->GetTransform());
    Brasko::Extensions::ScrollRectExtension::FocusOnItem(scrollRect.Get(), item);
}

} // namespace Tovrin::Core::DuredeHouse::Mission
