/*
 * Turns saved progress into the state and look of one level's bubble on the map, and starts that
 * level on a click. Init does the first part: it compares the bubble's own index with the limit
 * passed in, then sets the button, pivot sprite, effects and collectible to match.
 * OnClickMoveLevel relies on the isInteractable that Init computed, so Init has to run again
 * whenever the saves change.
 */
#include "game/Scripts/Core.DuredeHouse/MissionBubble.h"

#include "framework/Runtime/Effect/SimpleFloatingEffect.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "framework/Runtime/Module.Transition/TransitionSingleton.h"
#include "framework/Runtime/Utility/CustomButton.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace Tovrin::Core::DuredeHouse::Mission {

ENGINE_REGISTER(MissionBubble);

using Saves = Brasko::Module::SaveLoad::SaveLoadSingleton;
using Brasko::Module::Transition::TransitionSingleton;
using Craft::Enum::FurnitureState;

void MissionBubble::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("levelData", levelData);
    r.Field("isBonus", isBonus);
    r.Field("thisIndex", thisIndex);
    r.Field("isCleared", isCleared);
    r.Field("isCurrLevel", isCurrLevel);
    r.Field("isNextLevel", isNextLevel);
    r.Field("isInteractable", isInteractable);
    r.Field("zeoliteName", zeoliteName);
    r.Field("zeoliteEnabled", zeoliteEnabled);
    r.Field("btn", btn);
    r.Field("floatingEffect", floatingEffect);
    r.Field("pivotImg", pivotImg);
    r.Field("goalEffect", goalEffect);
    r.Field("checkmark", checkmark);
    r.Field("zeolite", zeolite);
    r.Field("pivotSprites", pivotSprites);
    r.Field("puzzleScn", puzzleScn);
    r.Method("OnClickMoveLevel", &MissionBubble::OnClickMoveLevel);
}

// Gives the index that Init compares with the limit. A main level uses its place in the level
// list. A bonus level whose dependency is cleared gets 0, so any limit of 0 or more opens it; with
// no progress record or an uncleared one it gets 10000 and stays shut.
int MissionBubble::AvailabilityIndex(LevelHolder& levelHolder) const {
    if (!isBonus)
        return levelHolder.GetLevelIndex(levelData);
    const auto* dependency = levelHolder.GetLevelProgress(levelData->dependentLevel);
    return dependency && dependency->isLevelCleared ? 0 : LockedBonusIndex;
}

// Resets both fields first, so a level without a collectible keeps nothing from an earlier call. A
// missing house save or a piece with no recorded state counts as still to be found, and the marker
// shows.
void MissionBubble::ShowCollectible(const HouseHolder* houseHolder) {
    zeoliteEnabled = false;
    zeoliteName.clear();
    if (const auto* piece = levelData->collectibleFurniture) {
        zeoliteName = piece->NameKey();
        const auto state = houseHolder ? houseHolder->GetFurnitureState(zeoliteName) : std::nullopt;
        zeoliteEnabled = !state || *state == FurnitureState::NotEarned;
    }
    if (zeolite)
        zeolite->SetActive(zeoliteEnabled);
}

bool MissionBubble::Init(LevelHolder* levelHolder, const HouseHolder* houseHolder, const Level* currLevel,
                         const Level* nextLevel, int nextLevelIndex) {
    if (!levelData || !levelHolder) {
        GetGameObject()->SetActive(false);
        return false;
    }
    // Null when the level has no progress record, which then counts as not cleared.
    progress = levelHolder->GetLevelProgress(levelData);
    isCleared = progress && progress->isLevelCleared;
    isCurrLevel = levelData == currLevel;
    isNextLevel = levelData == nextLevel;
    thisIndex = AvailabilityIndex(*levelHolder);
    // The limit is inclusive: with a limit of 4, indices 0 to 4 can be clicked and 5 cannot.
    isInteractable = nextLevelIndex >= thisIndex;
    if (btn)
        btn->SetIsEnabled(isInteractable);
    if (checkmark)
        checkmark->SetActive(isCleared && isInteractable);
    // Cleared wins over next: a bubble that is both takes sprite 1, while the goal and floating
    // effects below still follow isNextLevel.
    if (pivotImg)
        pivotImg->SetSprite(pivotSprites[isCleared ? 1 : (isNextLevel ? 2 : 0)]);
    if (goalEffect)
        goalEffect->SetActive(isNextLevel);
    if (floatingEffect)
        floatingEffect->SetEnabled(isNextLevel);
    ShowCollectible(houseHolder);
    return isCurrLevel;
}

// Ignores clicks while a transition is running, so a second click cannot change the chosen level
// or queue another load.
void MissionBubble::OnClickMoveLevel() {
    if (!levelData || TransitionSingleton::IsActive() || !isInteractable)
        return;
    if (auto* levels = Saves::Get<LevelHolder>())
        levels->SetCurrLevel(levelData);
    // The callback holds its own copy of the scene name and does not touch the bubble, so it does
    // not depend on the bubble still existing when it runs.
    const std::string scene = puzzleScn;
    TransitionSingleton::AfterCover(
        0, [scene] { Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Single); });
}

} // namespace Tovrin::Core::DuredeHouse::Mission
