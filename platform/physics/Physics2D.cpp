/*
 * Answers point and ray queries over the enabled colliders. The flat ones use Box2D's world:
 * OverlapPointAll gathers and sorts what holds a point, and Raycast first asks OverlapPoint about
 * its origin, then casts a segment. GetRayIntersection walks the colliders itself, because each
 * lies at its own z, which Box2D does not know. The fixtures must be synced before they are read,
 * which each query does through Synced, either directly or by way of OverlapPoint.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld2D.h"

namespace Engine::Physics {

namespace {

// Longer rays lose Box2D's float precision and reach nothing a house holds.
constexpr float MaxRayLength = 1.0e6f;

// Collider2D::Sync stores the collider's address in the fixture's user data.
Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

bool OnLayers(const Collider2D* c, LayerMask mask) {
    return mask.Contains(c->GetGameObject()->Layer());
}

// Box2D reports fixtures in no set order. Each accepted hit clips the ray and overwrites the one
// before, so the last one accepted is the nearest.
class NearestRay : public b2RayCastCallback {
public:
    explicit NearestRay(LayerMask mask) : mask_(mask) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D* c = ColliderOf(fixture);
        if (!c || !OnLayers(c, mask_))
            return -1.0f; // not ours to hit: go on as if it were not there
        hit = c;
        this->point = point;
        this->normal = normal;
        this->fraction = fraction;
        return fraction; // only nearer hits from here on
    }
    Collider2D* hit = nullptr;
    b2Vec2 point, normal;
    float fraction = 1.0f;

private:
    LayerMask mask_;
};

class PointQuery : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, LayerMask mask) : point_(point), mask_(mask) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* c = ColliderOf(fixture);
        // Box2D's tree compares enlarged bounding boxes, so a reported fixture may still miss the
        // point; TestPoint decides.
        if (c && OnLayers(c, mask_) && fixture->TestPoint(point_))
            found.push_back(c);
        // Keeps the search going, since the caller sorts the complete set.
        return true;
    }
    std::vector<Collider2D*> found;

private:
    b2Vec2 point_;
    LayerMask mask_;
};

} // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask) {
    auto& world = PhysicsWorld2D::Instance();
    // Must come before QueryAABB, which would otherwise search old positions. The list also serves
    // as the enabling order for ties.
    const auto& order = world.Synced();
    PointQuery query({point.x, point.y}, mask);
    b2AABB box;
    box.lowerBound.Set(point.x - b2_epsilon, point.y - b2_epsilon);
    box.upperBound.Set(point.x + b2_epsilon, point.y + b2_epsilon);
    world.World().QueryAABB(&query, box);
    auto rank = [&](Collider2D* c) { return std::find(order.begin(), order.end(), c) - order.begin(); };
    std::stable_sort(query.found.begin(), query.found.end(), [&](Collider2D* a, Collider2D* b) {
        // Colliders at z 2, 0 and 0, enabled in that order, come out as second, third, first.
        float za = a->PlaneZ(), zb = b->PlaneZ();
        return za != zb ? za < zb : rank(a) < rank(b);
    });
    return query.found;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
    auto all = OverlapPointAll(point, mask);
    return all.empty() ? nullptr : all.front();
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance,
                                               LayerMask mask) {
    float length = direction.Magnitude();
    if (!(length > 0.0f) || !(distance >= 0.0f))
        return std::nullopt;
    Vector2 dir = direction / length;
    // Box2D's ray cast reports no hit on a shape the ray starts in, so that case is answered here.
    // The call also syncs the colliders for the RayCast below.
    if (Collider2D* inside = OverlapPoint(origin, mask)) {
        float z = inside->PlaneZ();
        return RaycastHit2D{inside, origin, {origin.x, origin.y, z}, -dir, 0.0f};
    }
    // An infinite distance would otherwise make the end point infinite or NaN.
    distance = std::min(distance, MaxRayLength);
    // Box2D asserts on a ray without length; at distance 0 only the inside test above can hit.
    if (distance == 0.0f)
        return std::nullopt;
    auto& world = PhysicsWorld2D::Instance();
    NearestRay ray(mask);
    Vector2 end = origin + dir * distance;
    world.World().RayCast(&ray, {origin.x, origin.y}, {end.x, end.y});
    if (!ray.hit)
        return std::nullopt;
    Vector2 point{ray.point.x, ray.point.y};
    // The fraction is of the clamped distance: 0.25 along a ray of 8 is 2.
    return RaycastHit2D{ray.hit,
                        point,
                        {point.x, point.y, ray.hit->PlaneZ()},
                        {ray.normal.x, ray.normal.y},
                        ray.fraction * distance};
}

std::optional<RaycastHit2D> Physics2D::GetRayIntersection(Vector3 origin, Vector3 direction, float distance,
                                                          LayerMask mask) {
    float length = direction.Magnitude();
    if (!(length > 0.0f) || !(distance >= 0.0f))
        return std::nullopt;
    Vector3 dir = direction / length;
    if (dir.z == 0.0f)
        return std::nullopt;
    std::optional<RaycastHit2D> best;
    // Each collider lies in its own plane, so the ray meets each at its own point: test them one by one
    // (in enabling order, so that of two at one distance the first enabled wins).
    for (Collider2D* c : PhysicsWorld2D::Instance().Synced()) {
        // The fixture is null for a collider whose shape is degenerate.
        if (!OnLayers(c, mask) || !c->fixture_)
            continue;
        // From z -10 with dir.z 0.8 to a collider at z 0, t = 10 / 0.8 = 12.5.
        float t = (c->PlaneZ() - origin.z) / dir.z;
        if (t < 0.0f || t > distance || (best && t >= best->distance))
            continue;
        Vector3 at = origin + dir * t;
        if (c->fixture_->TestPoint({at.x, at.y}))
            best = RaycastHit2D{c, {at.x, at.y}, at, {}, t};
    }
    return best;
}

} // namespace Engine::Physics
