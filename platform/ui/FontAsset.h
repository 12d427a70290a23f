#pragma once

#include <string>
#include <vector>

#include "platform/engine/Asset.h"
#include "platform/ui/TextLayout.h"

namespace Engine {
class Material;
}

namespace Engine::UI {

/// A font for labels: a regular and a bold face from the system's font folder, and the font's material
/// variants (plain, outline, shadow...) that a label picks by index. Covers Latin and Hangul.
class FontAsset : public Asset {
public:
    /// The built-in default: the regular and bold Gothic faces with no material variants.
    static const FontAsset& Default();

    /// The resolved face paths; empty paths when the files are missing (the error was reported on load).
    const FontFace& Face() const;
    const std::vector<Material*>& Materials() const { return materials; }

    void Reflect(Reflector& r) override;
    /// Checks that both faces are installed; throws with the file and the field when not.
    void OnLoaded() override;

    std::string fontFile = "NanumGothic.ttf";
    std::string boldFontFile = "NanumGothicBold.ttf";
    std::vector<Material*> materials;

private:
    mutable FontFace face_;
    mutable bool resolved_ = false;
};

} // namespace Engine::UI
