#include "framework/Runtime/DataAssets/SpriteList.h"

#include "platform/data/Reflector.h"
#include "platform/data/TypeRegistry.h"
#include "platform/render/Sprite.h"

namespace Brasko::DataAssets {

ENGINE_REGISTER(SpriteList);

void SpriteList::Reflect(Engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("sprites", sprites);
}

} // namespace Brasko::DataAssets
