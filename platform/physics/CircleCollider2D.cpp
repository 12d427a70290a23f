/*
 * Builds the circle fixture that the base class's sync attaches to its body, at a radius and
 * centre scaled by the object's world scale.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Engine::Physics {

ENGINE_REGISTER(CircleCollider2D);

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    MarkShapeDirty();
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, Vector2 scale) {
    // Radius 0.5 at scale (-2, 3) gives 0.5 * 3 = 1.5.
    float r = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    // Negated so that a NaN radius is turned away too.
    if (!(r > 0.0f))
        return nullptr;
    b2CircleShape shape;
    shape.m_p.Set(offset.x * scale.x, offset.y * scale.y);
    shape.m_radius = r;
    return body.CreateFixture(&shape, 0.0f);
}

void CircleCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r.Field("radius", radius);
}

} // namespace Engine::Physics
