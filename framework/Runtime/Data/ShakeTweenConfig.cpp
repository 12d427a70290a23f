/*
 * Registers the shake preset and passes its settings to the reflector after the asset base's data.
 * The keys equal the member names, so renaming a key would miss existing data.
 */
#include "framework/Runtime/Data/ShakeTweenConfig.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Data {

ENGINE_REGISTER(ShakeTweenConfig);

void ShakeTweenConfig::Reflect(Engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("duration", duration);
    r.Field("strength", strength);
    r.Field("vibrato", vibrato);
    r.Field("randomness", randomness);
    r.Field("snapping", snapping);
    r.Field("fadeOut", fadeOut);
    r.Field("randomnessMode", randomnessMode);
    r.Field("delay", delay);
    r.Field("ease", ease);
}

} // namespace Brasko::Data
