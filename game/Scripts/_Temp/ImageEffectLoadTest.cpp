/*
 * Hands the reflected profile to an ImageEffect found by type when Change runs; reflection exposes
 * Change by name.
 */
#include "game/Scripts/_Temp/ImageEffectLoadTest.h"

#include "platform/engine/FindObjects.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/ImageEffectProfile.h"

namespace Tovrin::_Temp {

ENGINE_REGISTER(ImageEffectLoadTest);

void ImageEffectLoadTest::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("profile", profile);
    r.Method("Change", &ImageEffectLoadTest::Change);
}

void ImageEffectLoadTest::Change() {
    // Without an image effect nothing happens; a null profile is passed on as it is.
    if (auto* effect = Engine::FindObjectOfType<Engine::ImageEffect>())
        effect->SetProfile(profile);
}

} // namespace Tovrin::_Temp
