/*
 * Declares the trigger that waits for one cell, with the target and the event it listens to set
 * through reflection.
 */
#pragma once

#include "game/Scripts/Module.Tooltip/Component/_Base/TooltipPlayerBase.h"
#include "platform/engine/Math/Vector2Int.h"

namespace Tovrin::Module::Tooltip::Component {

/// Fires when the player reaches its cell.
class TooltipPlayer_OnPlayerCoordChange : public _Base::TooltipPlayerBase {
public:
    std::string Key() const override { return "OnPlayerCoordChange"; }

    void Reflect(Engine::Reflector& r) override;

    // Left at (-1, -1), it fires only if the event reports that very cell.
    Engine::Vector2Int targetCoord{-1, -1};
    Shared::Vector2Event* onPlayerCoordChange = nullptr;

protected:
    void OnEnable() override;
};

} // namespace Tovrin::Module::Tooltip::Component
