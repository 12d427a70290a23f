#pragma once

#include "framework/Runtime/Core/MonoSingleton.h"
#include "framework/Runtime/Helper/Timer.h"
#include "framework/Runtime/Module.Initialization/Base/ILateInitRequired.h"
#include "framework/Runtime/Module.Prefs/Data/Base/PrefsVar.h"
#include "platform/shared/VariableBase.h"

#include <memory>
#include <vector>

namespace Brasko::Module::Prefs {

/// Makes the listed shared variables persistent in the stored settings: it loads their stored values at
/// start-up (late, Priority 100, before localization picks the language), notices every change, and writes
/// the changed ones once per write interval. Changes still unwritten when it is destroyed (or the game
/// quits) are written then, so no setting is lost.
class PlayerPrefsSingleton : public Core::MonoSingleton<PlayerPrefsSingleton>,
                             public Initialization::Base::ILateInitRequired {
public:
    /// The variables to persist, from scene data; kinds other than int, float, text and bool are skipped.
    std::vector<Shared::VariableBase*> variables;
    /// The write interval; scene data gives it enabled with the interval as TargetTime.
    Helper::Timer writeTimer;

    int Priority() const override { return 100; }
    void Init() override;

    /// Writes every dirty variable now and saves the stored settings when one was written; true then.
    bool WriteDirty();
    std::size_t PersistedCount() const { return _prefsVars.size(); }

    void Reflect(Engine::Reflector& r) override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static std::unique_ptr<Data::Base::PrefsVar> MakeWrapper(Shared::VariableBase& variable);
    void ReleaseAll();

    std::vector<std::unique_ptr<Data::Base::PrefsVar>> _prefsVars;
};

} // namespace Brasko::Module::Prefs
