/*
 * Registers the sound list as an asset type and reflects its one vector of references.
 */
#include "framework/Runtime/DataAssets/AudioRefList.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::DataAssets {

ENGINE_REGISTER(AudioRefList);

void AudioRefList::Reflect(Engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("list", list);
}

} // namespace Brasko::DataAssets
