/*
 * Registers the button's press preset with the engine and hands its private fields to the
 * reflector, the base asset's data first.
 */
#include "framework/Runtime/Data/ButtonTweenConfig.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Data {

ENGINE_REGISTER(ButtonTweenConfig);

void ButtonTweenConfig::Reflect(Engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("downAmount", downAmount);
    r.Field("downDuration", downDuration);
    r.Field("downEase", downEase);
    r.Field("upDuration", upDuration);
    r.Field("upEase", upEase);
}

} // namespace Brasko::Data
