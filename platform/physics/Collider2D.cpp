/*
 * Keeps a static Box2D body and fixture in step with the object's transform, and does so lazily:
 * the setters only mark the shape dirty, and Sync does the work when a query asks. Sync compares
 * the transform with the values it last applied and redoes just what differs. Enabling and
 * disabling enter and leave the shared PhysicsWorld2D, whose Synced calls Sync on the colliders
 * listed there. The Box2D world owns the bodies, so body_ counts only while bodyWorld_ is the
 * current world.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace Engine::Physics {

Collider2D::~Collider2D() {
    PhysicsWorld2D::Instance().Remove(this);
    ReleaseBody();
}

void Collider2D::SetOffset(Vector2 value) {
    offset = value;
    MarkShapeDirty();
}

bool Collider2D::OverlapPoint(Vector2 point) {
    // A collider out of play has no body, and asking must not give it one that queries would find.
    if (!IsActiveAndEnabled())
        return false;
    // Syncs this collider alone; a null fixture, as from a box without area, counts as a miss.
    b2Fixture* fixture = Sync(PhysicsWorld2D::Instance().World());
    return fixture && fixture->TestPoint({point.x, point.y});
}

float Collider2D::PlaneZ() const {
    return GetTransform()->Position().z;
}

void Collider2D::OnEnable() {
    PhysicsWorld2D::Instance().Add(this);
}

void Collider2D::OnDisable() {
    PhysicsWorld2D::Instance().Remove(this);
    ReleaseBody();
}

void Collider2D::ReleaseBody() {
    // A body of an earlier Box2D world went with that world.
    if (body_ && bodyWorld_ == &PhysicsWorld2D::Instance().World())
        bodyWorld_->DestroyBody(body_);
    body_ = nullptr;
    fixture_ = nullptr;
    bodyWorld_ = nullptr;
    shapeDirty_ = true;
}

b2Fixture* Collider2D::Sync(b2World& world) {
    const Transform* t = GetTransform();
    Vector3 position = t->Position();
    Quaternion rotation = t->Rotation();
    // Turning the rotation into an angle costs more than the rest of the check: only when it changed.
    if (!(rotation == syncedRotation_) || !body_) {
        // The missing-body test covers first use, when syncedRotation_ may equal the rotation
        // though angle_ was never computed.
        syncedRotation_ = rotation;
        angle_ = t->EulerAngles().z * Mathf::Deg2Rad;
    }
    float angle = angle_;
    Vector3 lossy = t->LossyScale();
    Vector2 scale{lossy.x, lossy.y};
    bool newBody = !body_ || bodyWorld_ != &world;
    if (newBody) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(position.x, position.y);
        def.angle = angle;
        body_ = world.CreateBody(&def);
        // Recorded here so that the check at the end does not move a body just created in place.
        syncedPosition_ = position;
        syncedAngle_ = angle;
        bodyWorld_ = &world;
        fixture_ = nullptr;
        shapeDirty_ = true;
    }
    // Scale is baked into the shape, so a change of scale needs a new fixture, while position and
    // angle only move the body.
    if (shapeDirty_ || !(scale == syncedScale_)) {
        if (fixture_)
            body_->DestroyFixture(fixture_);
        // May be null. The flag is cleared all the same, so a degenerate shape is not retried
        // until it is marked dirty or the scale changes.
        fixture_ = CreateFixture(*body_, scale);
        if (fixture_)
            fixture_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
        syncedScale_ = scale;
        shapeDirty_ = false;
    }
    if (!(position == syncedPosition_) || angle != syncedAngle_) {
        // SetTransform also updates Box2D's broad phase, so queries see the move without a world
        // step.
        body_->SetTransform({position.x, position.y}, angle);
        syncedPosition_ = position;
        syncedAngle_ = angle;
    }
    return fixture_;
}

void Collider2D::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("offset", offset);
    // Reading fills the fields past their setters. This also covers size and radius, which the
    // subclasses read right after this call.
    if (r.IsReading())
        MarkShapeDirty();
}

} // namespace Engine::Physics
