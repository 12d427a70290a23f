/*
 * Triggers a tooltip from the step variable: the listener added on enable hands a matching count
 * to the base's OnEvent.
 */
#include "game/Scripts/Module.Tooltip/Component/TooltipPlayer_OnPlayerStep.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Tooltip::Component {

ENGINE_REGISTER(TooltipPlayer_OnPlayerStep);

void TooltipPlayer_OnPlayerStep::Reflect(Engine::Reflector& r) {
    TooltipPlayerBase::Reflect(r);
    r.Field("targetValue", targetValue);
    r.Field("playerStep", playerStep);
}

void TooltipPlayer_OnPlayerStep::OnEnable() {
    TooltipPlayerBase::OnEnable();
    if (playerStep)
        listener_ = playerStep->AddListener(*this, [this](int value, int) {
            // Equality, not a threshold: a count that jumps from 4 to 6 passes a target of 5
            // without firing.
            if (value == targetValue)
                OnEvent();
        });
}

} // namespace Tovrin::Module::Tooltip::Component
