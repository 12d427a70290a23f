/*
 * Declares a tooltip trigger that filters entity messages by kind, state and fallen flag before
 * firing.
 */
#pragma once

#include "game/Scripts/Core.Puzzle/Entity/Enum/EntityState.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicCore.h"
#include "game/Scripts/Module.Tooltip/Component/_Base/TooltipPlayerBase.h"

namespace Tovrin::Module::Tooltip::Component {

/// Fires when an entity of its kind reaches its state (and fallen flag).
class TooltipPlayer_OnEntityStateChange : public _Base::TooltipPlayerBase {
public:
    std::string Key() const override { return "OnEntityStateChange"; }

    void Reflect(Engine::Reflector& r) override;

    const Core::Puzzle::Entity::Logic::SO_EntityLogicCore* targetLogic = nullptr;
    Core::Puzzle::Entity::Enum::EntityState targetState = Core::Puzzle::Entity::Enum::EntityState::Default;
    // False is a condition too: it matches only entities that are not fallen, not both kinds.
    bool targetIsFallen = false;
    // Source of the JSON passed to OnEntityState; when null, nothing is subscribed on enabling.
    Shared::StringEvent* onEntityStateChanged = nullptr;

    void OnEntityState(const std::string& json);

protected:
    void OnEnable() override;
};

} // namespace Tovrin::Module::Tooltip::Component
