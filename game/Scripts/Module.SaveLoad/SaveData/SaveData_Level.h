#pragma once

#include "framework/Runtime/Module.SaveLoad/SaveData/SaveDataBase.h"
#include "game/Scripts/Module.SaveLoad/Architecture/EndingState.h"
#include "game/Scripts/Module.SaveLoad/Architecture/LevelProgress.h"

#include "platform/engine/SerializableDictionary.h"
#include <optional>
#include <string>

namespace Tovrin::Module::SaveLoad::SaveData {

/// The level record: where the player is, how far they got, and each level's progress by asset name.
/// Keyed tables keep the order their entries were added in (a file read back keeps its order).
class SaveData_Level : public Brasko::Module::SaveLoad::SaveData::SaveDataBase {
public:
    /// Level asset name to play next; none until a file or `New()` says otherwise, "" = not chosen yet.
    std::optional<std::string> currLevel;
    /// Furthest main level cleared; none or "" = new game.
    std::optional<std::string> maxLevel;
    Engine::SerializableDictionary<std::string, Architecture::LevelProgress> progressDict;
    Architecture::EndingState endingState = Architecture::EndingState::None;

    void New() override;
    void FromJson(std::string_view json) override;
    nlohmann::ordered_json ToJsonObject() const override;
};

} // namespace Tovrin::Module::SaveLoad::SaveData
