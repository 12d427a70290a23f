#pragma once

#include <string>

#include "framework/Runtime/Module.SaveLoad/SaveDataHolder/SaveDataHolderBaseT.h"
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_Tutorial.h"

namespace Tovrin::Module::SaveLoad::SaveDataHolder {

/// Remembers, by asset name, the guide bubbles and once-only dialogues already shown.
class SaveDataHolder_Tutorial
    : public Brasko::Module::SaveLoad::SaveDataHolder::SaveDataHolderBaseT<SaveData::SaveData_Tutorial> {
public:
    /// Whether `key` has been shown.
    bool IsDisabled(const std::string& key) const;
    /// True when `key` was already shown; otherwise records it as shown now and returns false, so that a
    /// caller shows its bubble or dialogue exactly when this returns false.
    bool CheckTutorialDisabledAndSet(const std::string& key);
};

} // namespace Tovrin::Module::SaveLoad::SaveDataHolder
