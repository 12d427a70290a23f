#pragma once

#include "framework/Runtime/Module.Prefs/Data/Base/PrefsVarT.h"

namespace Brasko::Module::Prefs::Data {

/// An integer variable as a stored integer (the language, for one, as the engine's language number).
class PrefsVarInt : public Base::PrefsVarT<int> {
public:
    using PrefsVarT::PrefsVarT;

protected:
    void Internal_Read() override { Variable->SetValue(Settings().GetInt(Key(), Variable->Value())); }
    void Internal_Write() override { Settings().SetInt(Key(), Variable->Value()); }
};

} // namespace Brasko::Module::Prefs::Data
