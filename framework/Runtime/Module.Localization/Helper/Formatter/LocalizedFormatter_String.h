#pragma once

#include "framework/Runtime/Module.Localization/Helper/Formatter/ILocalizedFormatter.h"
#include "platform/engine/Behaviour.h"

namespace Brasko::Module::Localization::Helper::Formatter {

/// Fixed texts from scene data as the format arguments.
class LocalizedFormatter_String : public Engine::Behaviour, public ILocalizedFormatter {
public:
    std::vector<std::string> args;

    std::optional<std::vector<std::string>> GetArgs() override { return args; }
    void Reflect(Engine::Reflector& r) override;
};

} // namespace Brasko::Module::Localization::Helper::Formatter
