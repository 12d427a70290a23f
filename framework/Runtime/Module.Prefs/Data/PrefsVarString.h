#pragma once

#include "framework/Runtime/Module.Prefs/Data/Base/PrefsVarT.h"

#include <string>

namespace Brasko::Module::Prefs::Data {

/// A text variable (or one of a type derived from it) as a stored text.
class PrefsVarString : public Base::PrefsVarT<std::string> {
public:
    using PrefsVarT::PrefsVarT;

protected:
    void Internal_Read() override { Variable->SetValue(Settings().GetString(Key(), Variable->Value())); }
    void Internal_Write() override { Settings().SetString(Key(), Variable->Value()); }
};

} // namespace Brasko::Module::Prefs::Data
