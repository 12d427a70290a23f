#pragma once

#include "platform/engine/Asset.h"

namespace Engine {
class Sprite;
}

namespace Tovrin::Core::DuredeHouse::CatFSM::Utility {

/// A reference to one of a cat's animations: how long it runs, and the picture that stands for it until
/// the cats have skeletal figures.
class CatAnimation : public Engine::Asset {
public:
    void Reflect(Engine::Reflector& r) override;

    /// Seconds, at time scale 1.
    float duration = 1.0f;
    const Engine::Sprite* sprite = nullptr;
};

} // namespace Tovrin::Core::DuredeHouse::CatFSM::Utility
