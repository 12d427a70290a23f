#pragma once

#include "framework/Runtime/Module.SaveLoad/SaveDataHolder/SaveDataHolderBase.h"

#include <type_traits>

namespace Brasko::Module::SaveLoad::SaveDataHolder {

/// A holder of one record of type T, made together with the holder and never replaced, only filled.
template <class T> class SaveDataHolderBaseT : public SaveDataHolderBase {
    static_assert(std::is_base_of_v<SaveData::SaveDataBase, T>, "a holder keeps a SaveDataBase record");

public:
    T data;

    SaveData::SaveDataBase* SaveData() override { return &data; }
};

} // namespace Brasko::Module::SaveLoad::SaveDataHolder
