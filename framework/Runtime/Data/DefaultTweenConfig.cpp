/*
 * Registers the one-direction preset and passes its four settings to the reflector, after the data
 * of the asset base.
 */
#include "framework/Runtime/Data/DefaultTweenConfig.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Data {

ENGINE_REGISTER(DefaultTweenConfig);

void DefaultTweenConfig::Reflect(Engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("delay", delay);
    r.Field("duration", duration);
    r.Field("ease", ease);
    r.Field("overshoot", overshoot);
}

} // namespace Brasko::Data
