/*
 * Registers the colour-grade asset and reflects its two colours after the fields of its base.
 */
#include "platform/render/ImageEffectProfile.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(ImageEffectProfile);

void ImageEffectProfile::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("tint", tint);
    r.Field("lift", lift);
}

} // namespace Engine
