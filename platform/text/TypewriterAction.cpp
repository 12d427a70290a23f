/*
 * Passes the action's tag to the Reflector, after the base asset's fields.
 */
#include "platform/text/TypewriterAction.h"

#include "platform/engine/Reflector.h"

namespace Engine::Text {

void TypewriterAction::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("tag", tag);
}

} // namespace Engine::Text
