/*
 * Builds the rectangle fixture that the base class's sync attaches to its body, with size and
 * offset scaled by the object's world scale.
 */
#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include <box2d/box2d.h>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Engine::Physics {

ENGINE_REGISTER(BoxCollider2D);

void BoxCollider2D::SetSize(Vector2 value) {
    size = value;
    MarkShapeDirty();
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, Vector2 scale) {
    // SetAsBox takes half extents, and abs keeps a mirrored object valid: size 2 at scale -3 gives
    // 3.
    float hx = std::abs(size.x * scale.x) / 2.0f;
    float hy = std::abs(size.y * scale.y) / 2.0f;
    // Box2D refuses degenerate polygons; a box without area holds nothing.
    if (!(hx > b2_linearSlop && hy > b2_linearSlop))
        return nullptr;
    b2PolygonShape shape;
    shape.SetAsBox(hx, hy, {offset.x * scale.x, offset.y * scale.y}, 0.0f);
    return body.CreateFixture(&shape, 0.0f);
}

void BoxCollider2D::Reflect(Reflector& r) {
    Collider2D::Reflect(r);
    r.Field("size", size);
}

} // namespace Engine::Physics
