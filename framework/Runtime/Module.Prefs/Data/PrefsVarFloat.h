#pragma once

#include "framework/Runtime/Module.Prefs/Data/Base/PrefsVarT.h"

namespace Brasko::Module::Prefs::Data {

/// A float variable as a stored float.
class PrefsVarFloat : public Base::PrefsVarT<float> {
public:
    using PrefsVarT::PrefsVarT;

protected:
    void Internal_Read() override { Variable->SetValue(Settings().GetFloat(Key(), Variable->Value())); }
    void Internal_Write() override { Settings().SetFloat(Key(), Variable->Value()); }
};

} // namespace Brasko::Module::Prefs::Data
