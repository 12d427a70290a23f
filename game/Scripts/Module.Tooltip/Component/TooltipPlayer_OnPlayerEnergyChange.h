/*
 * Declares the energy trigger, which compares one target with either the energy used up or the
 * energy remaining, as its mode says.
 */
#pragma once

#include "game/Scripts/Module.Tooltip/Component/_Base/TooltipPlayerBase.h"
#include "platform/shared/Variable.h"

namespace Tovrin::Module::Tooltip::Component {

/// Fires when the steps spent (or left) reach its value.
class TooltipPlayer_OnPlayerEnergyChange : public _Base::TooltipPlayerBase {
public:
    std::string Key() const override { return "OnPlayerEnergyChange"; }

    void Reflect(Engine::Reflector& r) override;

    enum class CalculateMode : std::int32_t { Spent = 0, Left = 1 };
    CalculateMode mode = CalculateMode::Spent;
    int targetValue = -1;
    // Needed in both modes: without it the listener returns before comparing, even for Left, which
    // does not use its value.
    Shared::IntVariable* maxEnergy = nullptr;
    Shared::IntVariable* currEnergy = nullptr;

protected:
    void OnEnable() override;
};

} // namespace Tovrin::Module::Tooltip::Component
