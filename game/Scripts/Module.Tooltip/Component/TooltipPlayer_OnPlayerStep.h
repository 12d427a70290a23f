/*
 * Declares the trigger that waits for one exact step count, read from a shared variable.
 */
#pragma once

#include "game/Scripts/Module.Tooltip/Component/_Base/TooltipPlayerBase.h"
#include "platform/shared/Variable.h"

namespace Tovrin::Module::Tooltip::Component {

/// Fires when the step count reaches its value.
class TooltipPlayer_OnPlayerStep : public _Base::TooltipPlayerBase {
public:
    std::string Key() const override { return "OnPlayerStep"; }

    void Reflect(Engine::Reflector& r) override;

    // Left at -1, it does not fire for a count that starts at 0 and rises.
    int targetValue = -1;
    Shared::IntVariable* playerStep = nullptr;

protected:
    void OnEnable() override;
};

} // namespace Tovrin::Module::Tooltip::Component
