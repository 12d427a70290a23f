/*
 * Passes the first parameter of an inline sound tag to DialogueEventHandler, if one is present,
 * and completes without waiting for the sound.
 */
#include "game/Scripts/Module.Dialogue/CustomEvent/Data/CustomAction_SFX.h"

#include "game/Scripts/Module.Dialogue/CustomEvent/DialogueEventHandler.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Dialogue::CustomEvent::Data {

ENGINE_REGISTER(CustomAction_SFX);

Tasks::Task<void> CustomAction_SFX::DoAction(const Engine::Text::TypewriterMessage& call,
                                             Engine::Text::Typewriter&) const {
    DialogueEventHandler* events = nullptr;
    // A tag without parameters still makes the call, with an empty key.
    if (DialogueEventHandler::TryGetInstance(events))
        events->PlaySFX(call.parameters.empty() ? std::string() : call.parameters[0]);
    co_return;
}

} // namespace Tovrin::Module::Dialogue::CustomEvent::Data
