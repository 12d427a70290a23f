#pragma once

#include "platform/shared/VariableBase.h"
#include "platform/storage/StoredSettings.h"

#include <string>

namespace Brasko::Module::Prefs::Data::Base {

/// Makes one shared variable persistent in the stored settings under its asset's name. It notices every
/// change of the variable (its dirty flag) and writes the value when asked.
class PrefsVar {
public:
    explicit PrefsVar(Shared::VariableBase& variable) : variable_(&variable) {}
    virtual ~PrefsVar() = default;
    PrefsVar(const PrefsVar&) = delete;
    PrefsVar& operator=(const PrefsVar&) = delete;

    /// Listens to the variable, reads the stored value into it, and starts clean.
    void Start();
    /// Stops listening.
    void Release();
    /// What every change of the variable calls.
    void SetDirty() { _isDirty = true; }
    bool IsDirty() const { return _isDirty; }
    /// Writes the value when dirty; returns whether it wrote.
    bool Write();

    /// The stored key: the variable asset's name.
    const std::string& Key() const { return variable_->Name(); }

protected:
    virtual void Internal_Read() = 0;
    virtual void Internal_Write() = 0;
    static Storage::StoredSettings& Settings() { return Storage::StoredSettings::Shared(); }

private:
    Shared::VariableBase* variable_;
    Engine::Subscription listener_;
    bool _isDirty = false;
};

} // namespace Brasko::Module::Prefs::Data::Base
