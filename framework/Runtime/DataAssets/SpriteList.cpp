/*
 * Registers the sprite list as an asset type and reflects its vector of pointers, after the base
 * data.
 */
#include "framework/Runtime/DataAssets/SpriteList.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"

namespace Brasko::DataAssets {

ENGINE_REGISTER(SpriteList);

void SpriteList::Reflect(Engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("sprites", sprites);
}

} // namespace Brasko::DataAssets
