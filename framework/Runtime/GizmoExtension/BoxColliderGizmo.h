#pragma once

#include "platform/engine/Behaviour.h"

namespace Brasko::Editor::GizmoExtension {

/// Outlines a box collider in the editor. The game draws no gizmos, so here it is a component without
/// behaviour that scene data may still carry.
class BoxColliderGizmo : public Engine::Behaviour {};

} // namespace Brasko::Editor::GizmoExtension
