/*
 * Turns a change of the player's cell into a tooltip trigger: once enabled, it compares each
 * reported cell with the target and passes a match to the base, which fires once and drops the
 * listener on disable.
 */
#include "game/Scripts/Module.Tooltip/Component/TooltipPlayer_OnPlayerCoordChange.h"

#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Tooltip::Component {

ENGINE_REGISTER(TooltipPlayer_OnPlayerCoordChange);

void TooltipPlayer_OnPlayerCoordChange::Reflect(Engine::Reflector& r) {
    TooltipPlayerBase::Reflect(r);
    r.Field("targetCoord", targetCoord);
    r.Field("onPlayerCoordChange", onPlayerCoordChange);
}

void TooltipPlayer_OnPlayerCoordChange::OnEnable() {
    TooltipPlayerBase::OnEnable();
    if (onPlayerCoordChange)
        listener_ = onPlayerCoordChange->AddListener(*this, [this](Engine::Vector2 cell) {
            // The event carries floats and the target holds ints, so both axes are compared with a
            // tolerance rather than by exact equality.
            if (Engine::Mathf::Approximately(cell.x, static_cast<float>(targetCoord.x)) &&
                Engine::Mathf::Approximately(cell.y, static_cast<float>(targetCoord.y)))
                OnEvent();
        });
}

} // namespace Tovrin::Module::Tooltip::Component
