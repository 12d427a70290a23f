/*
 * Reflects the two level lists after the base asset's fields; the order of mainLevels is the order
 * of progression.
 */
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Data {

void SO_LevelTable::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    r.Field("mainLevels", mainLevels);
    r.Field("bonusLevels", bonusLevels);
}

ENGINE_REGISTER(SO_LevelTable);

} // namespace Tovrin::Core::Puzzle::Data
