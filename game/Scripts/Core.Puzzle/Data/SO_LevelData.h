#pragma once

#include <string>
#include <vector>

#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFlag.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Core.Puzzle/Data/DFSSolution.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/MapData.h"
#include "game/Scripts/Core.Puzzle/Enum/DuredeSkinType.h"
#include "game/Scripts/Core.Puzzle/Enum/GameClearAnimType.h"
#include "game/Scripts/Core.Puzzle/Enum/PostDialogueAction.h"
#include "game/Scripts/Core.Puzzle/Enum/PostPuzzleAction.h"
#include "game/Scripts/Core.Puzzle/Enum/ReplayOption.h"
#include "game/Scripts/Module.Cartoon/Architecture/SO_Cartoon.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/render/ImageEffectProfile.h"

namespace Tovrin::Core::Puzzle::Data {

/// One puzzle level: the board and everything around it. Authored content that code only reads; the level
/// is known everywhere by its asset name, which must be unique across the level table.
class SO_LevelData : public Engine::Asset {
public:
    std::string displayName;
    std::string missionKey; // empty: the settings popup hides the mission line
    int stepLimit = 30;     // moves available; 0 = unlimited (no energy, no hint button)
    std::string note = "노트를 입력하세요..";

    // Filled by `tovrin-level solve --write`, which searches the distinct boards reachable through
    // successful turns within the step limit. A solution is a distinct cleared end board; each is counted
    // once, with the length of the shortest move sequence that reaches it.
    int solutionStepMin = 0;            // moves of the shortest solution
    int solutionStepMax = 0;            // moves of the longest of those shortest routes
    int solutionCount = 0;              // number of distinct cleared end boards found
    std::vector<DFSSolution> solutions; // solutions[0] is a shortest one; the hints walk it

    Enum::ReplayOption replayOption = Enum::ReplayOption::StartFromDuredeHouse;
    const Module::Cartoon::Architecture::SO_Cartoon* startCartoon = nullptr;
    const Module::Dialogue::Architecture::DialogueSO* startDialogue = nullptr;
    const Module::Dialogue::Architecture::DialogueSO* endDialogue = nullptr;
    const Module::Cartoon::Architecture::SO_Cartoon* endCartoon = nullptr;
    Enum::GameClearAnimType clearAnimType = Enum::GameClearAnimType::None;
    Enum::PostPuzzleAction postClearAction = Enum::PostPuzzleAction::ToNextLevel;
    const Module::Dialogue::Architecture::DialogueSO* houseDialogue = nullptr;
    Enum::PostDialogueAction postHouseDialogueAction = Enum::PostDialogueAction::None;
    const Engine::ImageEffectProfile* imageEffectProfile = nullptr; // none: the controller's default
    Engine::Vector2 camPos{4.5f, 3.0f};
    float camSize = 4.0f;
    std::string scnName; // decoration scene loaded with the puzzle; empty = none
    const Brasko::Module::Audio::Data::AudioRefSO* bgm = nullptr;
    Enum::DuredeSkinType duredeSkinType = Enum::DuredeSkinType::Combat;
    DuredeHouse::CatFSM::Architecture::CatFlag rewardCatType =
        DuredeHouse::CatFSM::Architecture::CatFlag::None;
    bool showHintBtn = true;
    const SO_LevelData* dependentLevel = nullptr; // bonus levels: the level to clear first
    const DuredeHouse::Craft::Scriptable::SO_FurnitureData* collectibleFurniture = nullptr;
    bool enableObjective = false;
    std::string objectiveKey;
    int objectiveMaxValue = 0;
    int objectivePreValue = 0;
    int objectivePostValue = 0;
    Entity::Data::MapData map;

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Core::Puzzle::Data
