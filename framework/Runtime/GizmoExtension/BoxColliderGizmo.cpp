/*
 * Enters the gizmo component, which has no behaviour, in the type registry.
 */
#include "framework/Runtime/GizmoExtension/BoxColliderGizmo.h"

#include "platform/engine/TypeRegistry.h"

namespace Brasko::Editor::GizmoExtension {

ENGINE_REGISTER(BoxColliderGizmo);

} // namespace Brasko::Editor::GizmoExtension
