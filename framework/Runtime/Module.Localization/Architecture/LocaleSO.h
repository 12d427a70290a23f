#pragma once

#include <string>

#include "framework/Runtime/Module.Localization/Architecture/LocaleFontData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Asset.h"
#include "platform/engine/SerializableDictionary.h"

namespace Brasko::Module::Localization::Architecture {

/// One language's table: its language number, its font and its texts by key.
class LocaleSO : public Engine::Asset {
public:
    Engine::SystemLanguage Language = Engine::SystemLanguage::English;
    LocaleFontData FontData;
    /// Kept with the table's data; nothing reads it.
    int Count = 0;
    Engine::SerializableDictionary<std::string, std::string> TextDict;

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Brasko::Module::Localization::Architecture
