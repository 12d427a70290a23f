/*
 * Gives a reflector the context's fields, under the same names the struct uses for them.
 */
#include "platform/input/CallbackContext.h"

#include "platform/engine/Reflector.h"

namespace Engine {

void CallbackContext::Reflect(Reflector& r) {
    r.Field("phase", phase);
    r.Field("valueType", valueType);
    r.Field("value", value);
    r.Field("action", action);
    r.Field("device", device);
}

} // namespace Engine
