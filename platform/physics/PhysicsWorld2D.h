#pragma once

#include <memory>
#include <vector>

class b2World;

namespace Engine::Physics {

class Collider2D;

/// The Box2D world behind the queries: one for the run, emptied when an engine world starts or ends. The
/// colliders enter it while enabled and leave it when disabled or destroyed.
class PhysicsWorld2D {
public:
    static PhysicsWorld2D& Instance();

    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    /// The colliders in the order they were enabled, each in line with its transform.
    const std::vector<Collider2D*>& Synced();
    b2World& World() { return *world_; }

private:
    PhysicsWorld2D();
    void Reset();

    std::unique_ptr<b2World> world_;
    std::vector<Collider2D*> colliders_;
};

} // namespace Engine::Physics
