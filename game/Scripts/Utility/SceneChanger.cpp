/*
 * Makes the empty SceneChanger asset type known to the engine's registry.
 */
#include "game/Scripts/Utility/SceneChanger.h"

#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Utility {

ENGINE_REGISTER(SceneChanger);

} // namespace Tovrin::Utility
