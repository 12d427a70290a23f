#include "framework/Runtime/Module.Prefs/Data/Base/PrefsVar.h"

namespace Brasko::Module::Prefs::Data::Base {

PrefsVar::~PrefsVar() {
    Release();
}

void PrefsVar::Start() {
    if (listener_ == 0)
        listener_ = variable_->AnyChange().Add([this] { SetDirty(); });
    // Reading may change the value, which every other listener must hear; this wrapper itself starts clean.
    Internal_Read();
    _isDirty = false;
}

void PrefsVar::Release() {
    if (listener_ != 0)
        variable_->AnyChange().Remove(listener_);
    listener_ = 0;
}

bool PrefsVar::Write() {
    if (!_isDirty)
        return false;
    _isDirty = false;
    Internal_Write();
    return true;
}

} // namespace Brasko::Module::Prefs::Data::Base
