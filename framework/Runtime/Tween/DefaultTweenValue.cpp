/*
 * Lists the delay, duration and ease for the reflector under their field names.
 */
#include "framework/Runtime/Tween/DefaultTweenValue.h"

#include "platform/engine/Reflector.h"

namespace Brasko::Tween {

void DefaultTweenValue::Reflect(Engine::Reflector& r) {
    r.Field("delay", delay);
    r.Field("duration", duration);
    r.Field("ease", ease);
}

} // namespace Brasko::Tween
