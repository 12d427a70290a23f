/*
 * Answers which level to play and how far the player is, and records visits, clears and the
 * ending. Progress is stored by level name, while order comes from the position in the table's
 * main list, so most answers turn a stored name into an index and compare. A clear flows through
 * OnClearLevel, which updates the records, passes a reward cat to the house holder, and then
 * reports achievements from the updated data. The ending advances one way, from None to
 * CinematicShown to PopupShown.
 */
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"

#include <algorithm>

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Module.Analytics/AnalyticsSingleton.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::SaveLoad::SaveDataHolder {

ENGINE_REGISTER(SaveDataHolder_Level);

using Architecture::EndingState;
using Architecture::LevelProgress;

namespace {

bool IsEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

void Report(const Module::Achievement::SO_Achievement* achievement) {
    if (achievement)
        achievement->CheckAndAchieve();
}

} // namespace

void SaveDataHolder_Level::Reflect(Engine::Reflector& r) {
    SaveDataHolderBaseT::Reflect(r);
    r.Field("levelTable", levelTable);
    r.Field("levelDataFirst", levelDataFirst);
    r.Field("levelDataTutorial", levelDataTutorial);
    r.Field("levelDataEnding", levelDataEnding);
    r.Field("ach_clearFirstPuzzle", ach_clearFirstPuzzle);
    r.Field("ach_clearAllPuzzle", ach_clearAllPuzzle);
    r.Field("ach_clearCount", ach_clearCount);
    r.Field("ach_clearAllMinStep", ach_clearAllMinStep);
}

// Without a table the span is empty, so searches over it find nothing and need no null check of
// their own.
std::span<const SaveDataHolder_Level::Level* const> SaveDataHolder_Level::MainLevels() const {
    return levelTable ? levelTable->MainLevels() : std::span<const Level* const>();
}

std::span<const SaveDataHolder_Level::Level* const> SaveDataHolder_Level::BonusLevels() const {
    return levelTable ? levelTable->BonusLevels() : std::span<const Level* const>();
}

const SaveDataHolder_Level::Level* SaveDataHolder_Level::FirstMainLevel() const {
    auto main = MainLevels();
    if (main.empty() || !main.front()) {
        // Scene data without levels: say which field once, rather than failing somewhere far away.
        if (!warnedNoLevels_)
            Engine::Log::Error(
                "SaveDataHolder_Level on \"" + GetGameObject()->Name() +
                "\": levelTable is not set or its mainLevels list is empty or starts with none");
        // The flag is mutable so that this const lookup can remember that it has already logged.
        warnedNoLevels_ = true;
        return nullptr;
    }
    return main.front();
}

// The -1 for an absent or unknown name sorts below every real index, which the comparisons in
// OnClearLevel and IsTutorialClear rely on.
int SaveDataHolder_Level::IndexOfName(const std::optional<std::string>& name) const {
    if (!name)
        return -1;
    auto main = MainLevels();
    for (std::size_t i = 0; i < main.size(); ++i)
        if (main[i] && main[i]->Name() == *name)
            return static_cast<int>(i);
    return -1;
}

const SaveDataHolder_Level::Level* SaveDataHolder_Level::FindByName(std::span<const Level* const> levels,
                                                                    const std::string& name) const {
    for (const Level* level : levels)
        if (level && level->Name() == name)
            return level;
    return nullptr;
}

bool SaveDataHolder_Level::IsNewPlay() const {
    return IsEmpty(data.maxLevel);
}

// Not const, because an empty current level is filled in and stored before the lookup.
const SaveDataHolder_Level::Level* SaveDataHolder_Level::GetCurrLevel() {
    if (IsEmpty(data.currLevel)) {
        if (IsNewPlay())
            SetCurrLevel(FirstMainLevel());
        else
            data.currLevel = data.maxLevel;
        SetDirty();
    }
    const std::string name = data.currLevel.value_or("");
    if (const Level* main = FindByName(MainLevels(), name))
        return main;
    if (const Level* bonus = FindByName(BonusLevels(), name))
        return bonus;
    // A stored name found in neither list falls back here; the stored name itself is left as it
    // is.
    return FirstMainLevel();
}

void SaveDataHolder_Level::SetCurrLevel(const Level* level) {
    if (!level)
        level = FirstMainLevel();
    // Still null here means there is no main level to fall back to, so nothing is stored.
    if (!level || data.currLevel == level->Name())
        return;
    data.currLevel = level->Name();
    SetDirty();
}

const SaveDataHolder_Level::Level* SaveDataHolder_Level::GetMaxLevel() const {
    int i = IndexOfName(data.maxLevel);
    return i >= 0 ? MainLevels()[i] : FirstMainLevel();
}

int SaveDataHolder_Level::GetLevelIndex(const Level* level) const {
    return level ? IndexOfName(level->Name()) : -1;
}

// Changes made through the returned pointer do not mark the save dirty by themselves.
LevelProgress* SaveDataHolder_Level::GetLevelProgress(const Level* level) {
    if (!level)
        return nullptr;
    return data.progressDict.Find(level->Name());
}

bool SaveDataHolder_Level::GetNextLevel(const Level*& next) const {
    const int i = IndexOfName(data.maxLevel);
    const int count = static_cast<int>(MainLevels().size());
    // Must come before the last-level test: with an empty main list, i and count - 1 are both -1,
    // and the game would pass for finished. With five main levels, index 2 gives the level at 3
    // and false, while index 4 gives the ending and true.
    if (i < 0) {
        next = FirstMainLevel();
        return false;
    }
    if (i == count - 1) {
        next = levelDataEnding;
        return true;
    }
    next = MainLevels()[i + 1];
    return false;
}

bool SaveDataHolder_Level::IsTutorialClear() const {
    // With the tutorial ending at index 3, a furthest index of 2 gives false and 3 gives true. A
    // tutorial level that is unset or not a main level has index -1, which any result meets.
    return GetLevelIndex(GetMaxLevel()) >= GetLevelIndex(levelDataTutorial);
}

void SaveDataHolder_Level::OnVisitLevel(const Level* level) {
    if (!level)
        return;
    // Asked before the indexing below, which creates a missing record.
    if (!data.progressDict.ContainsKey(level->Name()))
        SetDirty();
    LevelProgress& progress = data.progressDict[level->Name()];
    if (!progress.isLevelVisited) {
        progress.isLevelVisited = true;
        SetDirty();
    }
}

bool SaveDataHolder_Level::OnVisitDuredeHouse(const Level* level) {
    if (!level)
        return false;
    LevelProgress& progress = data.progressDict[level->Name()];
    if (progress.isDuredeHouseVisited)
        return true;
    progress.isDuredeHouseVisited = true;
    SetDirty();
    return false;
}

bool SaveDataHolder_Level::ShowEpilogue() {
    const LevelProgress* ending = GetLevelProgress(levelDataEnding);
    // Any state but None means the epilogue was already shown, so replaying the ending level does
    // not bring it back.
    if (!ending || !ending->isLevelCleared || data.endingState != EndingState::None)
        return false;
    data.endingState = EndingState::CinematicShown;
    SetDirty();
    return true;
}

bool SaveDataHolder_Level::ShowEndingPopup() {
    if (data.endingState != EndingState::CinematicShown)
        return false;
    data.endingState = EndingState::PopupShown;
    SetDirty();
    return true;
}

void SaveDataHolder_Level::OnClearLevel(const Level* level,
                                        const Architecture::LevelResultStatistic& statistic) {
    if (!level)
        return;
    data.progressDict[level->Name()].OnLevelClear(statistic, level->stepLimit);

    auto main = MainLevels();
    auto found = std::find(main.begin(), main.end(), level);
    const int i = found == main.end() ? -1 : static_cast<int>(found - main.begin());
    // The furthest level only moves forward. Replaying index 2 with the furthest at 4 leaves it at
    // 4, yet the current level becomes index 3. A bonus level has i = -1, which no index is below,
    // so main[i] is not reached with it.
    if (IndexOfName(data.maxLevel) < i)
        data.maxLevel = main[i]->Name();
    // The last main level and levels outside the main list leave the current level unchanged.
    if (i >= 0 && i + 1 < static_cast<int>(main.size()))
        data.currLevel = main[i + 1]->Name();

    if (static_cast<std::int32_t>(level->rewardCatType) > 0)
        if (auto* house = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<SaveDataHolder_House>())
            house->EarnCat(level->rewardCatType);
    // Comes after the progress, furthest and current level are all updated, so one call covers
    // them.
    SetDirty();

    ReportClearAchievements(level);
    Analytics::AnalyticsSingleton::SendLevelStats(statistic, this);
}

void SaveDataHolder_Level::ReportClearAchievements(const Level* level) {
    if (levelDataFirst && level->Name() == levelDataFirst->Name())
        Report(ach_clearFirstPuzzle);
    // Every record counts, bonus levels and levels only visited included.
    const int n = data.progressDict.Count();
    // The match is exact: an entry for 5 is reported while there are 5 records, not at 6.
    if (const auto* const* byCount = ach_clearCount.Find(n))
        Report(*byCount);
    // Fewer records than main levels means some main level has none. With ten main levels, nine
    // records stop here.
    if (n < static_cast<int>(MainLevels().size()))
        return;
    // Iterators rather than a values view, which clang 14 cannot compile with libstdc++ 12.
    auto allRecords = [&](bool LevelProgress::*flag) {
        // The member pointer lets one loop test either flag. A single record without it, such as a
        // bonus level visited but not cleared, makes the result false.
        return std::all_of(data.progressDict.begin(), data.progressDict.end(),
                           [flag](const auto& entry) { return entry.second.*flag; });
    };
    if (allRecords(&LevelProgress::isLevelCleared))
        Report(ach_clearAllPuzzle);
    if (allRecords(&LevelProgress::isMinStepCleared))
        Report(ach_clearAllMinStep);
}

} // namespace Tovrin::Module::SaveLoad::SaveDataHolder
