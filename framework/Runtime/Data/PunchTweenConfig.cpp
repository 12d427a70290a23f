/*
 * Registers the punch preset and reflects its settings; the key "elaticity" must keep this
 * spelling to match stored content.
 */
#include "framework/Runtime/Data/PunchTweenConfig.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Data {

ENGINE_REGISTER(PunchTweenConfig);

void PunchTweenConfig::Reflect(Engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("delay", delay);
    r.Field("punch", punch);
    r.Field("vibrato", vibrato);
    r.Field("duration", duration);
    r.Field("elaticity", elaticity);
}

} // namespace Brasko::Data
