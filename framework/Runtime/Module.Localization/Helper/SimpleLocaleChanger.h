#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"

namespace Brasko::Module::Localization::Helper {

/// Switches the game to one language, for binding to a button.
class SimpleLocaleChanger : public Engine::Behaviour {
public:
    Engine::SystemLanguage language = Engine::SystemLanguage::Korean;

    void ChangeLanguage();
    void Reflect(Engine::Reflector& r) override;
};

} // namespace Brasko::Module::Localization::Helper
