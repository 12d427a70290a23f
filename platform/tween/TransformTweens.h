#pragma once

#include <vector>

#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Transform.h"
#include "platform/tween/PathType.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/ShakeTweens.h"
#include "platform/tween/Tween.h"

namespace Tween {

// Tweens of a transform. Each one targets the transform: once it is destroyed the tween stops silently.
// A null transform gives a dead handle.

Tween Move(Engine::Transform* t, Engine::Vector3 end, float duration, bool snapping = false);
Tween MoveX(Engine::Transform* t, float end, float duration, bool snapping = false);
Tween MoveY(Engine::Transform* t, float end, float duration, bool snapping = false);
Tween MoveZ(Engine::Transform* t, float end, float duration, bool snapping = false);
Tween LocalMove(Engine::Transform* t, Engine::Vector3 end, float duration, bool snapping = false);
Tween LocalMoveX(Engine::Transform* t, float end, float duration, bool snapping = false);
Tween LocalMoveY(Engine::Transform* t, float end, float duration, bool snapping = false);
Tween LocalMoveZ(Engine::Transform* t, float end, float duration, bool snapping = false);

/// To Euler angles in degrees; Fast turns each angle the shortest way, FastBeyond360 the whole way.
Tween Rotate(Engine::Transform* t, Engine::Vector3 endEuler, float duration,
             RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Engine::Transform* t, Engine::Vector3 endEuler, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween LocalRotateQuaternion(Engine::Transform* t, Engine::Quaternion end, float duration);

Tween Scale(Engine::Transform* t, Engine::Vector3 end, float duration);
Tween Scale(Engine::Transform* t, float end, float duration);

/// Shakes and punches of the local position or the local scale (scale ones never snap).
Tween ShakePosition(Engine::Transform* t, ShakeSettings settings);
Tween ShakeScale(Engine::Transform* t, ShakeSettings settings);
Tween PunchPosition(Engine::Transform* t, PunchSettings settings);
Tween PunchScale(Engine::Transform* t, PunchSettings settings);

/// Along waypoints from the current (world or local) position.
Tween Path(Engine::Transform* t, std::vector<Engine::Vector3> waypoints, float duration,
           PathType type = PathType::Linear);
Tween LocalPath(Engine::Transform* t, std::vector<Engine::Vector3> waypoints, float duration,
                PathType type = PathType::Linear);

} // namespace Tween
