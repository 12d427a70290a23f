#pragma once

#include <string>

#include "platform/engine/Asset.h"

namespace Brasko::Utility {

/// Application requests for binding to interface events.
class SO_UtilityTool : public Engine::Asset {
public:
    /// Opens a web address (http and https only).
    void OpenURL(const std::string& url) const;
    void QuitGame() const;
    /// Loads the scene with build index `id` as the only scene.
    void LoadScn(int id) const;

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Brasko::Utility
