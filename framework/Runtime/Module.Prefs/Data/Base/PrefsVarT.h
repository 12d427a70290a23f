#pragma once

#include "framework/Runtime/Module.Prefs/Data/Base/PrefsVar.h"
#include "platform/shared/Variable.h"

#include <nlohmann/json.hpp>

namespace Brasko::Module::Prefs::Data::Base {

/// A persisted variable of T, with the JSON text form that the boolean kind is stored in.
template <class T> class PrefsVarT : public PrefsVar {
public:
    explicit PrefsVarT(Shared::Variable<T>& variable) : PrefsVar(variable), Variable(&variable) {}

    Shared::Variable<T>* Variable;

protected:
    /// The stored text parsed as JSON of T; without a stored text, or with one that is not JSON of T, the
    /// value stays as it is.
    void ReadJson() {
        if (!Settings().HasKey(Key()))
            return;
        try {
            auto json = nlohmann::json::parse(Settings().GetString(Key()));
            if constexpr (std::is_same_v<T, bool>) {
                if (!json.is_boolean())
                    return;
            }
            Variable->SetValue(json.template get<T>());
        } catch (const nlohmann::json::exception&) {
            // Not JSON of T: the variable keeps its value.
        }
    }
    /// The value's JSON text ("true", "false") as a stored text.
    void WriteJson() {
        try {
            Settings().SetString(Key(), nlohmann::json(Variable->Value()).dump());
        } catch (const nlohmann::json::exception&) {
            // Nothing to store for a value without a JSON text; the old stored value stays.
        }
    }
};

} // namespace Brasko::Module::Prefs::Data::Base
