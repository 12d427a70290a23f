/*
 * Triggers a tooltip from the energy variables: a change of the current energy makes the listener
 * work out the amount spent or left, and an exact match goes to the base's OnEvent.
 */
#include "game/Scripts/Module.Tooltip/Component/TooltipPlayer_OnPlayerEnergyChange.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Tooltip::Component {

ENGINE_REGISTER(TooltipPlayer_OnPlayerEnergyChange);

void TooltipPlayer_OnPlayerEnergyChange::Reflect(Engine::Reflector& r) {
    TooltipPlayerBase::Reflect(r);
    r.Field("mode", mode);
    r.Field("targetValue", targetValue);
    r.Field("maxEnergy", maxEnergy);
    r.Field("currEnergy", currEnergy);
}

void TooltipPlayer_OnPlayerEnergyChange::OnEnable() {
    TooltipPlayerBase::OnEnable();
    if (currEnergy)
        listener_ = currEnergy->AddListener(*this, [this](int, int) {
            if (!maxEnergy || !currEnergy)
                return;
            // With a maximum of 10 and 7 left, Spent gives 3 and Left gives 7. A change of the
            // maximum alone is not listened to.
            const int value =
                mode == CalculateMode::Spent ? maxEnergy->Value() - currEnergy->Value() : currEnergy->Value();
            if (value == targetValue)
                OnEvent();
        });
}

} // namespace Tovrin::Module::Tooltip::Component
