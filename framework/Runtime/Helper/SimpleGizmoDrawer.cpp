#include "framework/Runtime/Helper/SimpleGizmoDrawer.h"

#include "platform/data/TypeRegistry.h"

namespace Brasko::Helper {

ENGINE_REGISTER(SimpleGizmoDrawer);

} // namespace Brasko::Helper
