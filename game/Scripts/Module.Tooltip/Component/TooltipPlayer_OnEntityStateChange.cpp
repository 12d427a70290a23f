/*
 * Listens to a string event carrying entities as JSON and passes a matching one on to OnEvent.
 * Enabling subscribes, and each message is then parsed and compared with the configured target.
 */
#include "game/Scripts/Module.Tooltip/Component/TooltipPlayer_OnEntityStateChange.h"

#include "game/Scripts/Core.Puzzle/Entity/Data/EntityData.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Tooltip::Component {

ENGINE_REGISTER(TooltipPlayer_OnEntityStateChange);

void TooltipPlayer_OnEntityStateChange::Reflect(Engine::Reflector& r) {
    TooltipPlayerBase::Reflect(r);
    r.Field("targetLogic", targetLogic);
    r.Field("targetState", targetState);
    r.Field("targetIsFallen", targetIsFallen);
    r.Field("onEntityStateChanged", onEntityStateChanged);
}

void TooltipPlayer_OnEntityStateChange::OnEnable() {
    TooltipPlayerBase::OnEnable();
    if (onEntityStateChanged)
        listener_ = onEntityStateChanged->AddListener(
            *this, [this](const std::string& json) { OnEntityState(json); });
}

void TooltipPlayer_OnEntityStateChange::OnEntityState(const std::string& json) {
    // With no target logic nothing can match, so the text is not even parsed.
    if (!targetLogic)
        return;
    try {
        const auto entity = Core::Puzzle::Entity::Data::EntityData::FromJson(json);
        // All three must agree: the right kind in the right state but with the other fallen flag
        // does not fire.
        if (entity.logicHash == targetLogic->Hash() && entity.state == targetState &&
            entity.isFallen == targetIsFallen)
            OnEvent();
    } catch (const std::exception&) {
        // Text that is not an entity is not ours to report.
    }
}

} // namespace Tovrin::Module::Tooltip::Component
