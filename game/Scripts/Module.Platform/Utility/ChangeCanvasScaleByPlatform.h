#pragma once

#include "game/Scripts/Module.UI.Popup/Data/PlatformFlag.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/SerializableDictionary.h"
#include "platform/shared/Variable.h"

namespace Tovrin::Module::Platform::Utility {

/// Sets the interface scale for the build's platform when enabled: the last overlapping entry of the
/// table wins, 1 when none overlaps. Needs the platform singleton in the scene.
class ChangeCanvasScaleByPlatform : public Engine::Behaviour {
public:
    Shared::FloatVariable* interfaceScale = nullptr;
    Engine::SerializableDictionary<UI::Popup::Data::PlatformFlag, float> scaleDict;

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
};

} // namespace Tovrin::Module::Platform::Utility
