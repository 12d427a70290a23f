#pragma once

#include "platform/physics/Collider2D.h"

namespace Engine::Physics {

/// A rectangle of `size` centred at `offset` in the object's local x-y plane.
class BoxCollider2D : public Collider2D {
public:
    Vector2 Size() const { return size; }
    void SetSize(Vector2 value);

    void Reflect(Reflector& r) override;

    Vector2 size{1.0f, 1.0f};

protected:
    b2Fixture* CreateFixture(b2Body& body, Vector2 scale) override;
};

} // namespace Engine::Physics
