#include "platform/render/ImageEffectProfile.h"

#include "platform/data/Reflector.h"
#include "platform/data/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER(ImageEffectProfile);

void ImageEffectProfile::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("tint", tint);
    r.Field("lift", lift);
}

} // namespace Engine
