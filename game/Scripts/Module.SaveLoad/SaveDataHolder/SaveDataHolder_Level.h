#pragma once

#include <string>

#include "framework/Runtime/Module.SaveLoad/SaveDataHolder/SaveDataHolderBaseT.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"
#include "game/Scripts/Module.Achievement/SO_Achievement.h"
#include "game/Scripts/Module.SaveLoad/Architecture/LevelProgress.h"
#include "game/Scripts/Module.SaveLoad/Architecture/LevelResultStatistic.h"
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_Level.h"
#include "platform/engine/SerializableDictionary.h"

namespace Tovrin::Module::SaveLoad::SaveDataHolder {

/// The one place that answers which level to play, how far the player has come and whether the ending has
/// been shown, and that records every change to level progress. Levels are known by their asset names and
/// ordered by the level table's main list; the index of a level there is -1 when it is not a main level.
class SaveDataHolder_Level
    : public Brasko::Module::SaveLoad::SaveDataHolder::SaveDataHolderBaseT<SaveData::SaveData_Level> {
public:
    using Level = Core::Puzzle::Data::SO_LevelData;
    using Achievement = Module::Achievement::SO_Achievement;

    const Core::Puzzle::Data::SO_LevelTable* levelTable = nullptr;
    /// The level whose clear reports the first-clear achievement.
    const Level* levelDataFirst = nullptr;
    /// The last level of the tutorial.
    const Level* levelDataTutorial = nullptr;
    /// The level after the last main level; clearing it unlocks the epilogue.
    const Level* levelDataEnding = nullptr;
    const Achievement* ach_clearFirstPuzzle = nullptr;
    const Achievement* ach_clearAllPuzzle = nullptr;
    /// Achievements by the number of progress records.
    Engine::SerializableDictionary<int, const Achievement*> ach_clearCount;
    const Achievement* ach_clearAllMinStep = nullptr;

    /// No main level has been cleared yet.
    bool IsNewPlay() const;
    /// The level to play: the stored one (main, then bonus), else the first main level. In a new game the
    /// first main level is stored; an older save without a current level takes the furthest one.
    const Level* GetCurrLevel();
    /// Stores the level (none: the first main level) as current; marks dirty only when it changes.
    void SetCurrLevel(const Level* level);
    /// The furthest main level cleared, else the first main level.
    const Level* GetMaxLevel() const;
    int GetLevelIndex(const Level* level) const;
    /// The level's record, or none; never creates one.
    Architecture::LevelProgress* GetLevelProgress(const Level* level);
    /// The level after the furthest one. True when every main level is cleared and `next` is the ending.
    bool GetNextLevel(const Level*& next) const;
    /// The furthest level is at or past the last tutorial level.
    bool IsTutorialClear() const;
    /// Play of the level has begun: its record exists and is marked visited.
    void OnVisitLevel(const Level* level);
    /// False on the first house entry after `level` (and records it); true afterwards. False for none.
    bool OnVisitDuredeHouse(const Level* level);
    /// True exactly once, when the ending level has been cleared and the epilogue not yet shown.
    bool ShowEpilogue();
    /// True exactly once after the epilogue.
    bool ShowEndingPopup();
    /// Records a clear (every clear, replays included): progress, furthest and current level, the
    /// reward cat, the write, the clear achievements and the analytics hook, in that order.
    void OnClearLevel(const Level* level, const Architecture::LevelResultStatistic& statistic);

    void Reflect(Engine::Reflector& r) override;

private:
    std::span<const Level* const> MainLevels() const;
    std::span<const Level* const> BonusLevels() const;
    const Level* FirstMainLevel() const;
    int IndexOfName(const std::optional<std::string>& name) const;
    const Level* FindByName(std::span<const Level* const> levels, const std::string& name) const;
    void ReportClearAchievements(const Level* level);

    mutable bool warnedNoLevels_ = false;
};

} // namespace Tovrin::Module::SaveLoad::SaveDataHolder
