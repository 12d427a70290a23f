#pragma once

#include <string>
#include <vector>

#include "framework/Runtime/Module.Localization/Helper/Formatter/ILocalizedFormatter.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/SerializableDictionary.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Variable.h"

namespace Tovrin::Module::Platform::Utility {

/// Format arguments that follow the control scheme (the name of the control to press, say), and a reload
/// of the label beside it whenever the scheme changes.
class LocalizedFormatter_ControlScheme
    : public Engine::Behaviour,
      public Brasko::Module::Localization::Helper::Formatter::ILocalizedFormatter {
public:
    Shared::StringVariable* currControlScheme = nullptr;
    Engine::SerializableDictionary<std::string, std::vector<std::string>> controlSchemeArgs;
    std::vector<std::string> defaultArgs;

    std::optional<std::vector<std::string>> GetArgs() override;
    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCurrentControlSchemeChanged();

    Engine::Subscription subscription_;
};

} // namespace Tovrin::Module::Platform::Utility
