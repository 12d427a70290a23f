#pragma once

#include "framework/Runtime/Module.UI.Popup/Data/ModalOpenOption.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/tasks/Task.h"

namespace Brasko::Module::UI::Popup::Utility {

/// Opens the modal from a button and runs the list of the answer.
class PopupOpener_Modal : public Engine::Behaviour {
public:
    Data::ModalOpenOption option;
    Engine::Event<> onOK;
    Engine::Event<> onNG;

    /// Fire and forget: the lists run when the player answers; Exception runs nothing.
    void Open();
    void Reflect(Engine::Reflector& r) override;

private:
    Tasks::Task<void> OpenAsync();
};

} // namespace Brasko::Module::UI::Popup::Utility
