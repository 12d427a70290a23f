#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Quaternion.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"

class b2Body;
class b2Fixture;
class b2World;

namespace Engine::Physics {

/// A flat collider in the world's x-y plane that follows its object's transform (position, rotation about
/// z and scale). It takes part in the queries of Physics2D while it is enabled on an active object, on its
/// object's layer. Nothing is simulated: the colliders exist to be found by point and ray queries.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);

    /// Whether the world point (x, y) lies inside the collider as it stands now; false while it is out of
    /// play (disabled, or on an inactive object).
    bool OverlapPoint(Vector2 point);
    /// The plane the collider lies in: its object's world z.
    float PlaneZ() const;

    void Reflect(Reflector& r) override;

    Vector2 offset;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Adds the collider's shape to `body`, at `scale` (the object's world scale in x and y).
    virtual b2Fixture* CreateFixture(b2Body& body, Vector2 scale) = 0;
    /// Forces the shape to be rebuilt at the next query (a subclass's size changed).
    void MarkShapeDirty() { shapeDirty_ = true; }

private:
    friend class PhysicsWorld2D;
    friend class Physics2D;
    /// Brings the Box2D body in line with the transform; returns the fixture.
    b2Fixture* Sync(b2World& world);
    void ReleaseBody();

    b2Body* body_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2World* bodyWorld_ = nullptr;
    Vector3 syncedPosition_;
    float syncedAngle_ = 0.0f;
    Quaternion syncedRotation_;
    float angle_ = 0.0f;
    Vector2 syncedScale_;
    bool shapeDirty_ = true;
};

} // namespace Engine::Physics
