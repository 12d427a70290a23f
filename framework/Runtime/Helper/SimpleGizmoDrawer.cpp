/*
 * Enters the empty drawer component in the engine's type registry.
 */
#include "framework/Runtime/Helper/SimpleGizmoDrawer.h"

#include "platform/engine/TypeRegistry.h"

namespace Brasko::Helper {

ENGINE_REGISTER(SimpleGizmoDrawer);

} // namespace Brasko::Helper
