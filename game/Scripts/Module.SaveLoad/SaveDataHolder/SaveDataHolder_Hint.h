#pragma once

#include <set>

#include "framework/Runtime/Module.SaveLoad/SaveDataHolder/SaveDataHolderBaseT.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Module.SaveLoad/Architecture/HintType.h"
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_Hint.h"
#include "platform/engine/SerializableDictionary.h"
#include "platform/engine/Signal.h"

namespace Tovrin::Module::SaveLoad::SaveDataHolder {

/// Hint energy and the hints bought per level.
class SaveDataHolder_Hint
    : public Brasko::Module::SaveLoad::SaveDataHolder::SaveDataHolderBaseT<SaveData::SaveData_Hint> {
public:
    using HintType = Architecture::HintType;
    using Level = Core::Puzzle::Data::SO_LevelData;

    static constexpr int MinHintEnergy = 0;
    static constexpr int MaxHintEnergy = 99999;
    /// What a hint without a price in scene data costs: more than any energy, so it cannot be bought.
    static constexpr int UnaffordablePrice = MaxHintEnergy + 1;

    /// Energy price of a hint of each strength (scene data).
    Engine::SerializableDictionary<HintType, int> hintPrice;
    /// Share of the stored solution a hint of each strength walks through (scene data).
    Engine::SerializableDictionary<HintType, float> hintRatio;
    /// Raised with the new energy after every change.
    Engine::Signal<int> onHintEnergyChanged;

    int HintEnergy() const { return data.hintEnergy; }
    const Engine::SerializableDictionary<HintType, float>& HintRatio() const { return hintRatio; }

    /// Adds a positive amount, keeping the energy within 0..99999; raises the event when it changed.
    void AddHintEnergy(int amount);
    /// 0 when a hint at least as strong was bought for the level; otherwise the full price of `type`.
    int GetHintPrice(const Level* level, HintType type);
    /// Buys the hint when affordable (free when already covered); false when it is not.
    bool UseHint(const Level* level, HintType type);

    void Reflect(Engine::Reflector& r) override;

private:
    void ChangeEnergy(int energy);

    std::set<HintType> warnedMissingPrices_;
};

} // namespace Tovrin::Module::SaveLoad::SaveDataHolder
