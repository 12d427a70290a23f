/*
 * Grants and spends hint energy and remembers the hint bought for each level. UseHint takes its
 * cost from GetHintPrice, and like AddHintEnergy it changes the energy through ChangeEnergy, which
 * stores it, raises the event and marks the record dirty.
 */
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Hint.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::SaveLoad::SaveDataHolder {

ENGINE_REGISTER(SaveDataHolder_Hint);

void SaveDataHolder_Hint::Reflect(Engine::Reflector& r) {
    SaveDataHolderBaseT::Reflect(r);
    r.Field("hintPrice", hintPrice);
    r.Field("hintRatio", hintRatio);
}

void SaveDataHolder_Hint::AddHintEnergy(int amount) {
    if (amount <= 0)
        return;
    // In 64 bits, so that a large amount cannot wrap round to a small or negative energy.
    const std::int64_t sum = static_cast<std::int64_t>(data.hintEnergy) + amount;
    // At 99990, adding 50 gives 99999; adding more then changes nothing and raises no event.
    const int energy = static_cast<int>(std::clamp<std::int64_t>(sum, MinHintEnergy, MaxHintEnergy));
    if (energy == data.hintEnergy)
        return;
    ChangeEnergy(energy);
}

int SaveDataHolder_Hint::GetHintPrice(const Level* level, HintType type) {
    if (level) {
        const HintType* bought = data.hintDict.Find(level->Name());
        // Relies on the order of the HintType numbers: with Full (2) bought, Half (1) costs 0.
        if (bought != nullptr && *bought >= type)
            return 0;
    }
    if (const int* price = hintPrice.Find(type))
        return *price;
    // insert reports true only for a type not yet in the set, so repeated price queries warn once
    // per type.
    if (warnedMissingPrices_.insert(type).second)
        Engine::Log::Warning(GetGameObject()->Name() +
                             " (SaveDataHolder_Hint): hintPrice has no entry for hint type " +
                             std::to_string(static_cast<int>(type)) + "; that hint cannot be bought");
    return UnaffordablePrice;
}

bool SaveDataHolder_Hint::UseHint(const Level* level, HintType type) {
    if (!level)
        return false;
    const int price = GetHintPrice(level, type);
    if (data.hintEnergy < price)
        return false;
    // Nothing is recorded for a free hint, so asking for Half after buying Full does not overwrite
    // the stored Full.
    if (price <= 0)
        return true;
    // Stored before ChangeEnergy, so that listeners to its event already find the hint bought.
    data.hintDict[level->Name()] = type;
    ChangeEnergy(data.hintEnergy - price);
    return true;
}

void SaveDataHolder_Hint::ChangeEnergy(int energy) {
    data.hintEnergy = energy;
    onHintEnergyChanged.Raise(energy);
    SetDirty();
}

} // namespace Tovrin::Module::SaveLoad::SaveDataHolder
