#pragma once

#include "game/Scripts/Module.UI.Popup/Data/PlatformFlag.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

namespace Tovrin::Module::Platform::Utility {

/// Shows `target` only on the platforms of its mask, decided each time this is enabled.
class PlatformToggle : public Engine::Behaviour {
public:
    UI::Popup::Data::PlatformFlag platformFlag{};
    Engine::Ref<Engine::GameObject> target;

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
};

} // namespace Tovrin::Module::Platform::Utility
