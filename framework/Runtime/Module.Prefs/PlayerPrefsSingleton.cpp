/*
 * Ties the listed shared variables to the stored settings through one wrapper for each supported
 * variable. Init builds and starts the wrappers, which loads the stored values; later changes only
 * mark a wrapper dirty. LateUpdate writes the dirty ones when the timer fires, and OnDestroy
 * writes once more before it detaches the listeners.
 */
#include "framework/Runtime/Module.Prefs/PlayerPrefsSingleton.h"

#include "framework/Runtime/Module.Prefs/Data/PrefsVarBool.h"
#include "framework/Runtime/Module.Prefs/Data/PrefsVarFloat.h"
#include "framework/Runtime/Module.Prefs/Data/PrefsVarInt.h"
#include "framework/Runtime/Module.Prefs/Data/PrefsVarString.h"
#include "framework/Runtime/Module.Prefs/WriteTimerCodec.h"
#include "platform/shared/Variable.h"

#include <typeinfo>

namespace Brasko::Module::Prefs {

ENGINE_REGISTER(PlayerPrefsSingleton);

void PlayerPrefsSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("variables", variables);
    r.Field("writeTimer", writeTimer);
}

std::unique_ptr<Data::Base::PrefsVar> PlayerPrefsSingleton::MakeWrapper(Shared::VariableBase& variable) {
    // Integer, float and boolean variables only of exactly their type; text variables of any derived type.
    if (typeid(variable) == typeid(Shared::IntVariable))
        return std::make_unique<Data::PrefsVarInt>(static_cast<Shared::IntVariable&>(variable));
    // typeid on a reference gives the object's dynamic type, so a match makes the static_cast
    // below valid.
    if (typeid(variable) == typeid(Shared::FloatVariable))
        return std::make_unique<Data::PrefsVarFloat>(static_cast<Shared::FloatVariable&>(variable));
    if (auto* text = dynamic_cast<Shared::StringVariable*>(&variable))
        return std::make_unique<Data::PrefsVarString>(*text);
    if (typeid(variable) == typeid(Shared::BoolVariable))
        return std::make_unique<Data::PrefsVarBool>(static_cast<Shared::BoolVariable&>(variable));
    return nullptr;
}

void PlayerPrefsSingleton::Init() {
    // Each listener holds its wrapper's address, so it is detached before clear destroys the
    // wrapper. This also lets a repeated Init start from an empty list.
    ReleaseAll();
    _prefsVars.clear();
    for (Shared::VariableBase* variable : variables) {
        if (variable == nullptr)
            continue;
        auto wrapper = MakeWrapper(*variable);
        if (!wrapper)
            continue;
        // Variables load in list order, so code that reacts to this change can still see old
        // values in later entries.
        wrapper->Start();
        _prefsVars.push_back(std::move(wrapper));
    }
}

bool PlayerPrefsSingleton::WriteDirty() {
    bool wrote = false;
    // Write stands on the left of || on purpose: the other way round, the first success would
    // short-circuit and leave the remaining wrappers unwritten. Save then runs once for the whole
    // pass.
    for (auto& wrapper : _prefsVars)
        wrote = wrapper->Write() || wrote;
    if (wrote)
        Storage::StoredSettings::Shared().Save();
    return wrote;
}

void PlayerPrefsSingleton::LateUpdate() {
    if (!writeTimer.OnTime(false))
        return;
    WriteDirty();
    // The timer is rearmed by hand after each firing, even when nothing was dirty.
    writeTimer.Time = 0.0f;
    writeTimer.IsEnabled = true;
}

void PlayerPrefsSingleton::OnDestroy() {
    // The last interval's changes would otherwise be lost when the game quits or the scene goes.
    WriteDirty();
    ReleaseAll();
}

void PlayerPrefsSingleton::ReleaseAll() {
    for (auto& wrapper : _prefsVars)
        wrapper->Release();
}

} // namespace Brasko::Module::Prefs
