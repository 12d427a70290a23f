#pragma once

#include "platform/engine/Behaviour.h"

namespace Engine {
class ImageEffectProfile;
}

namespace Tovrin::_Temp {

/// A test aid: puts its colour grade on the scene's image effect when told.
class ImageEffectLoadTest : public Engine::Behaviour {
public:
    const Engine::ImageEffectProfile* profile = nullptr;

    void Change();
    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::_Temp
