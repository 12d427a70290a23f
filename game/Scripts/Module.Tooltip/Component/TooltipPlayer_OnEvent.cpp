/*
 * Forwards a configured event to the base's OnEvent, with no condition of its own.
 */
#include "game/Scripts/Module.Tooltip/Component/TooltipPlayer_OnEvent.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Tooltip::Component {

ENGINE_REGISTER(TooltipPlayer_OnEvent);

void TooltipPlayer_OnEvent::Reflect(Engine::Reflector& r) {
    TooltipPlayerBase::Reflect(r);
    r.Field("onEvent", onEvent);
}

void TooltipPlayer_OnEvent::OnEnable() {
    TooltipPlayerBase::OnEnable();
    // The base is enabled before subscribing; without an event this player has no trigger of its
    // own.
    if (onEvent)
        listener_ = onEvent->AddListener(*this, [this] { OnEvent(); });
}

} // namespace Tovrin::Module::Tooltip::Component
