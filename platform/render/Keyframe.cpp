/*
 * Reflects a key's time, value and two slopes under their member names.
 */
#include "platform/render/Keyframe.h"

#include "platform/engine/Reflector.h"

namespace Engine {

void Keyframe::Reflect(Reflector& r) {
    r.Field("time", time);
    r.Field("value", value);
    r.Field("inTangent", inTangent);
    r.Field("outTangent", outTangent);
}

} // namespace Engine
