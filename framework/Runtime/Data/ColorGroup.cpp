/*
 * Hands both tints to the reflector; the struct is embedded, so it registers no type.
 */
#include "framework/Runtime/Data/ColorGroup.h"

#include "platform/engine/Reflector.h"

namespace Brasko::Data {

void ColorGroup::Reflect(Engine::Reflector& r) {
    r.Field("enabled", enabled);
    r.Field("disabled", disabled);
}

} // namespace Brasko::Data
