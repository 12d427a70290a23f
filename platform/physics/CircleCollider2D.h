#pragma once

#include "platform/physics/Collider2D.h"

namespace Engine::Physics {

/// A circle of `radius` centred at `offset` in the object's local x-y plane; the radius scales with the
/// larger of the object's x and y scales, so a circle stays round.
class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    void Reflect(Reflector& r) override;

    float radius = 0.5f;

protected:
    b2Fixture* CreateFixture(b2Body& body, Vector2 scale) override;
};

} // namespace Engine::Physics
