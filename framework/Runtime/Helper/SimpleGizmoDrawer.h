#pragma once

#include "platform/engine/Behaviour.h"

namespace Brasko::Helper {

/// A drawing aid of the editor. The game draws no gizmos, so here it is a component without behaviour
/// that scene data may still carry.
class SimpleGizmoDrawer : public Engine::Behaviour {};

} // namespace Brasko::Helper
