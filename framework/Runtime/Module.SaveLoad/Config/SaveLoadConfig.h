#pragma once

#include "platform/engine/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Brasko::Module::SaveLoad::Config {

/// The save configuration asset, at the resource path "Brasko/SaveLoadConfig". Its key text is the cipher
/// key of every encrypted save file: configuration, never code, and never logged.
class SaveLoadConfig : public Engine::Asset {
public:
    /// The asset, or none when it is missing or broken (a broken one logs its error line).
    static const SaveLoadConfig* Load();

    /// The key text; only its first 16 UTF-8 bytes are used, and it must give at least 16.
    const std::string& Secret() const { return secret; }
    bool ForceLocalStorage() const { return false; }

    void Reflect(Engine::Reflector& r) override;

    std::string secret;
    // Carried by the asset; nothing consults them.
    std::vector<std::uint8_t> secretBytes;
    bool forceNoWrite = false;
    bool forceNoRead = false;
    bool printLog = false;
};

} // namespace Brasko::Module::SaveLoad::Config
