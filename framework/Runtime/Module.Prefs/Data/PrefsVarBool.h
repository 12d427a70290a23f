#pragma once

#include "framework/Runtime/Module.Prefs/Data/Base/PrefsVarT.h"

namespace Brasko::Module::Prefs::Data {

/// A boolean variable as a stored text holding the JSON "true" or "false".
class PrefsVarBool : public Base::PrefsVarT<bool> {
public:
    using PrefsVarT::PrefsVarT;

protected:
    void Internal_Read() override { ReadJson(); }
    void Internal_Write() override { WriteJson(); }
};

} // namespace Brasko::Module::Prefs::Data
