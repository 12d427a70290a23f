/*
 * Registers the guide bubble asset type and lists its face, voice and text key after the fields of
 * the base asset.
 */
#include "game/Scripts/Module.Tooltip/Architecture/SO_Tooltip.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Tooltip::Architecture {

void SO_Tooltip::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    r.Field("faceType", faceType);
    r.Field("voiceRef", voiceRef);
    r.Field("textKey", textKey);
}

ENGINE_REGISTER(SO_Tooltip);

} // namespace Tovrin::Module::Tooltip::Architecture
