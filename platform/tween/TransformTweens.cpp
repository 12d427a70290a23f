/*
 * Turns calls on a transform into registered tweens. Each public function picks a property, held
 * as a getter and setter pair, and passes it to a helper that builds the matching core: a whole
 * vector, one axis, Euler angles or a path. Shakes and punches go through the general factories
 * instead. Whichever way the tween is made, it is registered first and then bound to the
 * transform, because the target is set through the handle that registration returns.
 */
#include "platform/tween/TransformTweens.h"

#include <functional>
#include <memory>

#include "platform/engine/Math/Mathf.h"
#include "platform/tween/GuardedProperty.h"
#include "platform/tween/PathTweenCore.h"
#include "platform/tween/ValueTweens.h"

namespace Tween {
namespace {

using Engine::Transform;
using Engine::Vector3;

using Prop = GuardedProperty<Vector3>;

Prop Position(Transform* t) {
    return Guarded<Vector3>(t, &Transform::Position, &Transform::SetPosition);
}
Prop LocalPosition(Transform* t) {
    return Guarded<Vector3>(t, &Transform::LocalPosition, &Transform::SetLocalPosition);
}
Prop LocalScale(Transform* t) {
    return Guarded<Vector3>(t, &Transform::LocalScale, &Transform::SetLocalScale);
}
Prop Euler(Transform* t, bool local) {
    return local ? Guarded<Vector3>(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
                 : Guarded<Vector3>(t, &Transform::EulerAngles, &Transform::SetEulerAngles);
}

// Binds the tween to the transform's lifetime. A tween made without this step would not stop when
// the transform is destroyed.
Tween Targeted(Tween tween, Transform* t) {
    return tween.SetTarget(t);
}

Tween VectorTween(Transform* t, Prop p, Vector3 end, float duration, bool snapping) {
    if (!t)
        return {};
    auto core = std::make_shared<ValueTweenCore<Vector3>>(p.get, p.set, end, duration);
    // Options are set on the core before it is registered, while it is still at hand here;
    // afterwards only the handle is passed on.
    core->snapping = snapping;
    return Targeted(Register(core), t);
}

/// One axis of a vector property; the other two keep whatever they hold at each step.
Tween AxisTween(Transform* t, Prop p, int axis, float end, float duration, bool snapping) {
    if (!t)
        return {};
    auto get = [p, axis] {
        Vector3 v = p.get();
        return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
    };
    // Reads the whole vector again on each write and replaces one component. With the property at
    // (1, 5, 2), writing 3 to axis 0 stores (3, 5, 2). This lets MoveX and MoveY run on the same
    // transform together, since neither writes back an old value of the other's axis.
    auto set = [p, axis](float value) {
        Vector3 v = p.get();
        (axis == 0 ? v.x : (axis == 1 ? v.y : v.z)) = value;
        p.set(v);
    };
    auto core = std::make_shared<ValueTweenCore<float>>(get, set, end, duration);
    core->snapping = snapping;
    return Targeted(Register(core), t);
}

// Tweens the three Euler angles as a plain vector. The mode only decides whether the end value is
// adjusted against the start value.
Tween RotateTween(Transform* t, bool local, Vector3 endEuler, float duration, RotateMode mode) {
    if (!t)
        return {};
    auto core = std::make_shared<ValueTweenCore<Vector3>>(Euler(t, local).get, Euler(t, local).set, endEuler,
                                                          duration);
    if (mode == RotateMode::Fast) {
        // Needs the start angles, so it is left to the core as a step instead of being worked out
        // here. From 350 to 10 degrees the difference is 20, so the end becomes 370 and the turn
        // is short. Without this step, the angle would run 340 degrees backwards.
        core->prepare = [](const Vector3& start, Vector3& end) {
            end = {start.x + Engine::Mathf::DeltaAngle(start.x, end.x),
                   start.y + Engine::Mathf::DeltaAngle(start.y, end.y),
                   start.z + Engine::Mathf::DeltaAngle(start.z, end.z)};
        };
    }
    return Targeted(Register(core), t);
}

// Takes the waypoints by value and moves them into the core, so the caller's list is not shared
// with the running tween.
Tween PathTween(Transform* t, Prop p, std::vector<Vector3> waypoints, float duration, PathType type) {
    if (!t)
        return {};
    return Targeted(
        Register(std::make_shared<PathTweenCore>(p.get, p.set, std::move(waypoints), duration, type)), t);
}

} // namespace

Tween Move(Transform* t, Vector3 end, float d, bool snap) {
    return VectorTween(t, Position(t), end, d, snap);
}
Tween MoveX(Transform* t, float end, float d, bool snap) {
    return AxisTween(t, Position(t), 0, end, d, snap);
}
Tween MoveY(Transform* t, float end, float d, bool snap) {
    return AxisTween(t, Position(t), 1, end, d, snap);
}
Tween MoveZ(Transform* t, float end, float d, bool snap) {
    return AxisTween(t, Position(t), 2, end, d, snap);
}
Tween LocalMove(Transform* t, Vector3 end, float d, bool snap) {
    return VectorTween(t, LocalPosition(t), end, d, snap);
}
Tween LocalMoveX(Transform* t, float end, float d, bool snap) {
    return AxisTween(t, LocalPosition(t), 0, end, d, snap);
}
Tween LocalMoveY(Transform* t, float end, float d, bool snap) {
    return AxisTween(t, LocalPosition(t), 1, end, d, snap);
}
Tween LocalMoveZ(Transform* t, float end, float d, bool snap) {
    return AxisTween(t, LocalPosition(t), 2, end, d, snap);
}

Tween Rotate(Transform* t, Vector3 endEuler, float d, RotateMode mode) {
    return RotateTween(t, false, endEuler, d, mode);
}
Tween LocalRotate(Transform* t, Vector3 endEuler, float d, RotateMode mode) {
    return RotateTween(t, true, endEuler, d, mode);
}
// Takes a quaternion as its end value, so the per-angle adjustment of RotateTween and its mode
// play no part. The null check comes before the property is bound.
Tween LocalRotateQuaternion(Transform* t, Engine::Quaternion end, float d) {
    if (!t)
        return {};
    auto p = Guarded<Engine::Quaternion>(t, &Transform::LocalRotation, &Transform::SetLocalRotation,
                                         Engine::Quaternion::Identity());
    return Targeted(ToValue<Engine::Quaternion>(p.get, p.set, end, d), t);
}

Tween Scale(Transform* t, Vector3 end, float d) {
    return VectorTween(t, LocalScale(t), end, d, false);
}
// Uniform scale: an end of 2 becomes (2, 2, 2), whatever proportions the transform had before.
Tween Scale(Transform* t, float end, float d) {
    return Scale(t, Vector3{end, end, end}, d);
}

// Works on the local position, so the shake is relative to the parent and a moving parent carries
// it along.
Tween ShakePosition(Transform* t, ShakeSettings s) {
    if (!t)
        return {};
    Prop p = LocalPosition(t);
    return Targeted(Shake(p.get, p.set, s), t);
}
Tween ShakeScale(Transform* t, ShakeSettings s) {
    if (!t)
        return {};
    Prop p = LocalScale(t);
    // `s` is this function's own copy, so clearing the flag leaves the caller's settings as they
    // were.
    s.snapping = false;
    return Targeted(Shake(p.get, p.set, s), t);
}
Tween PunchPosition(Transform* t, PunchSettings s) {
    if (!t)
        return {};
    Prop p = LocalPosition(t);
    return Targeted(Punch(p.get, p.set, s), t);
}
Tween PunchScale(Transform* t, PunchSettings s) {
    if (!t)
        return {};
    Prop p = LocalScale(t);
    s.snapping = false;
    return Targeted(Punch(p.get, p.set, s), t);
}

// The null check sits in PathTween, after its arguments are built, so a null transform passes an
// empty property here.
Tween Path(Transform* t, std::vector<Vector3> waypoints, float d, PathType type) {
    return PathTween(t, t ? Position(t) : Prop{}, std::move(waypoints), d, type);
}
Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float d, PathType type) {
    return PathTween(t, t ? LocalPosition(t) : Prop{}, std::move(waypoints), d, type);
}

} // namespace Tween
