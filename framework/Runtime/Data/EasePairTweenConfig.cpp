/*
 * Registers the two-way preset and reflects its delays, eases, shared duration and overshoot;
 * derived presets call this Reflect before adding fields of their own.
 */
#include "framework/Runtime/Data/EasePairTweenConfig.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Data {

ENGINE_REGISTER(EasePairTweenConfig);

void EasePairTweenConfig::Reflect(Engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("delayA", delayA);
    r.Field("delayB", delayB);
    r.Field("duration", duration);
    r.Field("easeA", easeA);
    r.Field("easeB", easeB);
    r.Field("overshoot", overshoot);
}

} // namespace Brasko::Data
