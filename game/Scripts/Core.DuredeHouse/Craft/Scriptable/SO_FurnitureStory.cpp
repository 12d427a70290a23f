/*
 * Binds a furniture story's pieces, dialogue and two speaker targets to their data keys and
 * registers the type; nothing is checked here, so users of a story must cope with null pieces or a
 * missing dialogue.
 */
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureStory.h"

#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::DuredeHouse::Craft::Scriptable {

ENGINE_REGISTER(SO_FurnitureStory);

void SO_FurnitureStory::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    r.Field("furnitureList", furnitureList);
    r.Field("dialogue", dialogue);
    r.Field("leftTarget", leftTarget);
    r.Field("rightTarget", rightTarget);
}

} // namespace Tovrin::Core::DuredeHouse::Craft::Scriptable
