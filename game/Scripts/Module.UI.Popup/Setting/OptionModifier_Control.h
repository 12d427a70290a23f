/*
 * Declares the settings row part that carries the control method between a toggle group and a
 * shared variable.
 */
#pragma once

#include "game/Scripts/Module.UI.Popup/Setting/Base/IOptionModifier.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/shared/Variable.h"

namespace Brasko::Module::UI::Toggle {
class ToggleBtnGroup;
}

namespace Tovrin::Module::UI::Popup::Setting {

/// The touch control method row: on-screen pad (0) or swipes (1).
class OptionModifier_Control : public Engine::Behaviour, public Base::IOptionModifier {
public:
    Engine::Ref<Brasko::Module::UI::Toggle::ToggleBtnGroup> group;
    // Holds the toggle id itself, so the ids in the group must match the values its readers
    // expect. When null, a choice is not stored.
    Shared::IntVariable* controlMethod = nullptr;

    void OnPreEnable() override;
    void OnToggle(int id);
    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Module::UI::Popup::Setting
