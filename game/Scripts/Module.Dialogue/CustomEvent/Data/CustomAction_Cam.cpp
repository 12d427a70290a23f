/*
 * Forwards an inline camera tag to DialogueEventHandler, and does nothing when the tag has no
 * parameters or no handler is present.
 */
#include "game/Scripts/Module.Dialogue/CustomEvent/Data/CustomAction_Cam.h"

#include <span>

#include "game/Scripts/Module.Dialogue/CustomEvent/DialogueEventHandler.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Dialogue::CustomEvent::Data {

ENGINE_REGISTER(CustomAction_Cam);

Tasks::Task<void> CustomAction_Cam::DoAction(const Engine::Text::TypewriterMessage& call,
                                             Engine::Text::Typewriter&) const {
    const auto& p = call.parameters;
    DialogueEventHandler* events = nullptr;
    // The empty check also guards subspan(1), which needs at least one element: {"shake", "2",
    // "1"} gives key "shake" and numbers {"2", "1"}.
    if (!p.empty() && DialogueEventHandler::TryGetInstance(events))
        events->PlayCamEffect(p[0], std::span<const std::string>(p).subspan(1));
    co_return;
}

} // namespace Tovrin::Module::Dialogue::CustomEvent::Data
