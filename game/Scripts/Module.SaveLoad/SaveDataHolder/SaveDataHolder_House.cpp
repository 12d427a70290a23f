/*
 * Keeps the saved record of earned cats and furniture states, and reports achievements as they
 * change. Cats arrive as a flag set that is split into single cats, each with its own progress
 * record. Furniture moves from NotEarned to NotCrafted to NotPlaced, then between NotPlaced and
 * Placed. Its writes all go through StoreFurnitureState, which marks the save dirty only on a real
 * change. Achievements are checked after the new state is stored, because the checks read the
 * stored data.
 */
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"

#include <algorithm>
#include <array>
#include <set>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::SaveLoad::SaveDataHolder {

ENGINE_REGISTER(SaveDataHolder_House);

namespace {

using CatFlag = SaveDataHolder_House::CatFlag;
using FurnitureState = SaveDataHolder_House::FurnitureState;

constexpr std::array<CatFlag, 7> SingleCats = {CatFlag::Nabi,  CatFlag::Daisy, CatFlag::Alex, CatFlag::Sandy,
                                               CatFlag::Sunny, CatFlag::Ash,   CatFlag::Ember};
constexpr std::size_t CatCount = SingleCats.size();

// True only when all bits of `cat` are in `set`; a shared bit alone is not enough.
bool Has(CatFlag set, CatFlag cat) {
    return (set & cat) == cat;
}

bool IsCrafted(FurnitureState state) {
    return state == FurnitureState::NotPlaced || state == FurnitureState::Placed;
}

void Report(const Module::Achievement::SO_Achievement* achievement) {
    if (achievement)
        achievement->CheckAndAchieve();
}

} // namespace

void SaveDataHolder_House::Reflect(Engine::Reflector& r) {
    SaveDataHolderBaseT::Reflect(r);
    r.Field("achv_catDaisy", achv_catDaisy);
    r.Field("achv_catAll", achv_catAll);
    r.Field("allFurniture", allFurniture);
    r.Field("achv_furnitureFirst", achv_furnitureFirst);
    r.Field("achv_furnitureAll", achv_furnitureAll);
}

// Cats outside the set are skipped, and a cat with no record counts as not earned. For Nabi and
// Daisy with only Nabi earned, the loop passes Nabi and returns false at Daisy.
bool SaveDataHolder_House::IsCatEarned(CatFlag cats) const {
    for (CatFlag cat : SingleCats) {
        if (!Has(cats, cat))
            continue;
        const auto* progress = data.progressDict.Find(cat);
        if (progress == nullptr || !progress->isEarned)
            return false;
    }
    return true;
}

void SaveDataHolder_House::EarnCat(CatFlag cats) {
    for (CatFlag cat : SingleCats) {
        if (!Has(cats, cat))
            continue;
        auto& progress = data.progressDict[cat];
        // A cat already earned is passed over, so repeating a reward neither dirties the save nor
        // reports again.
        if (progress.isEarned)
            continue;
        progress.isEarned = true;
        SetDirty();
        if (Has(cats, CatFlag::Daisy))
            Report(achv_catDaisy);
        if (AllCatsEarned())
            Report(achv_catAll);
    }
}

bool SaveDataHolder_House::AllCatsEarned() const {
    // The count is needed because all_of looks only at existing records: with three records, all
    // earned, it would be true, but 3 is below 7.
    return static_cast<std::size_t>(data.progressDict.Count()) >= CatCount &&
           std::ranges::all_of(data.progressDict, [](const auto& entry) { return entry.second.isEarned; });
}

std::optional<FurnitureState> SaveDataHolder_House::GetFurnitureState(const std::string& nameKey) const {
    const FurnitureState* state = data.furnitureDict.Find(nameKey);
    if (state == nullptr)
        return std::nullopt;
    return *state;
}

void SaveDataHolder_House::EarnFurniture(const std::string& nameKey) {
    auto state = GetFurnitureState(nameKey);
    // Only these two cases advance, so picking up a crafted or placed piece again cannot set it
    // back.
    if (!state || *state == FurnitureState::NotEarned)
        StoreFurnitureState(nameKey, FurnitureState::NotCrafted, true);
}

void SaveDataHolder_House::CraftFurniture(const std::string& nameKey) {
    // An absent state also differs from NotCrafted, so a piece never earned returns here.
    if (GetFurnitureState(nameKey) != FurnitureState::NotCrafted)
        return;
    StoreFurnitureState(nameKey, FurnitureState::NotPlaced, true);
    Report(achv_furnitureFirst);
    CheckAllFurniture();
}

void SaveDataHolder_House::ToggleFurnitureState(const std::string& nameKey, FurnitureState state) {
    if (!IsCrafted(state))
        return;
    // Marked dirty like every other change: a placement must not wait for some later change to be saved.
    StoreFurnitureState(nameKey, state, true);
}

void SaveDataHolder_House::StoreFurnitureState(const std::string& nameKey, FurnitureState state,
                                               bool markDirty) {
    if (const FurnitureState* stored = data.furnitureDict.Find(nameKey);
        stored != nullptr && *stored == state)
        return;
    data.furnitureDict.Set(nameKey, state);
    if (markDirty)
        SetDirty();
}

void SaveDataHolder_House::CheckAllFurniture() const {
    std::set<std::string> crafted;
    for (const auto& [key, state] : data.furnitureDict)
        if (IsCrafted(state))
            crafted.insert(key);
    // Null and built-in entries are skipped. One remaining piece that is not crafted ends the
    // check without a report.
    for (const Furniture* piece : allFurniture)
        if (piece && !piece->IsBuiltIn() && !crafted.contains(piece->NameKey()))
            return;
    Report(achv_furnitureAll);
}

} // namespace Tovrin::Module::SaveLoad::SaveDataHolder
