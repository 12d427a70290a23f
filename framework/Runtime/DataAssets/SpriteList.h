#pragma once

#include <span>
#include <vector>

#include "platform/engine/Asset.h"

namespace Engine {
class Sprite;
}

namespace Brasko::DataAssets {

/// A list of sprites, authored in content (the dialogue's portrait tables are built from it).
class SpriteList : public Engine::Asset {
public:
    std::span<const Engine::Sprite* const> Sprites() const { return sprites; }

    void Reflect(Engine::Reflector& r) override;

    std::vector<const Engine::Sprite*> sprites;
};

} // namespace Brasko::DataAssets
