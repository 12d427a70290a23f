#pragma once

#include <vector>

namespace Engine {
class Material;
class Reflector;
namespace UI {
class FontAsset;
}
} // namespace Engine

namespace Brasko::Module::Localization::Architecture {

/// The font of one language and its material variants, which labels pick by index.
class LocaleFontData {
public:
    const Engine::UI::FontAsset* FontAsset = nullptr;
    std::vector<const Engine::Material*> fontMaterials;

    const std::vector<const Engine::Material*>& FontMaterials() const { return fontMaterials; }
    void Reflect(Engine::Reflector& r);
};

} // namespace Brasko::Module::Localization::Architecture
