#include "framework/Runtime/Module.Prefs/Data/Base/PrefsVar.h"

namespace Brasko::Module::Prefs::Data::Base {

void PrefsVar::Start() {
    if (!listener_)
        listener_ = variable_->AnyChange().Add([this] { SetDirty(); });
    // Reading may change the value, which every other listener must hear; this wrapper itself starts clean.
    Internal_Read();
    _isDirty = false;
}

void PrefsVar::Release() {
    listener_.Reset();
}

bool PrefsVar::Write() {
    if (!_isDirty)
        return false;
    _isDirty = false;
    Internal_Write();
    return true;
}

} // namespace Brasko::Module::Prefs::Data::Base
