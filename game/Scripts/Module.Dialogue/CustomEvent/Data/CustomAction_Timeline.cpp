/*
 * Completes at once without reading the message or the typewriter, so a text holding this tag
 * meets an action that changes nothing.
 */
#include "game/Scripts/Module.Dialogue/CustomEvent/Data/CustomAction_Timeline.h"

#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Dialogue::CustomEvent::Data {

ENGINE_REGISTER(CustomAction_Timeline);

Tasks::Task<void> CustomAction_Timeline::DoAction(const Engine::Text::TypewriterMessage&,
                                                  Engine::Text::Typewriter&) const {
    co_return;
}

} // namespace Tovrin::Module::Dialogue::CustomEvent::Data
