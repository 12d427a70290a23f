#pragma once

#include "platform/engine/Behaviour.h"

namespace Tovrin::Module::Input {
class SO_Shortcut;
}

namespace Tovrin::Module::BtnConsole::Utility {

/// Lists a shortcut's hint on one layer of the bar for exactly as long as it is enabled.
class ButtonGuide : public Engine::Behaviour {
public:
    int layer = 0;
    const Input::SO_Shortcut* shortcut = nullptr;

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Tovrin::Module::BtnConsole::Utility
