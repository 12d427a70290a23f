/*
 * Registers the animation asset and exposes its length and picture to reflection; CatFigure times
 * queued entries by the one and shows the other.
 */
#include "game/Scripts/Core.DuredeHouse/CatFSM/Utility/CatAnimation.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Sprite.h"

namespace Tovrin::Core::DuredeHouse::CatFSM::Utility {

ENGINE_REGISTER(CatAnimation);

void CatAnimation::Reflect(Engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("duration", duration);
    r.Field("sprite", sprite);
}

} // namespace Tovrin::Core::DuredeHouse::CatFSM::Utility
