/*
 * Holds the run's Box2D world and the enabled colliders in enabling order, and syncs them all when
 * a query asks for the list.
 */
#include "platform/physics/PhysicsWorld2D.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/engine/FrameHooks.h"
#include "platform/physics/Collider2D.h"

namespace Engine::Physics {

PhysicsWorld2D& PhysicsWorld2D::Instance() {
    static PhysicsWorld2D instance;
    return instance;
}

PhysicsWorld2D::PhysicsWorld2D() : world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    FrameHooks::AddResetHook([this] { Reset(); }).Release();
}

void PhysicsWorld2D::Reset() {
    // Colliders left over from an earlier world forget their bodies before that Box2D world goes.
    for (Collider2D* c : colliders_) {
        // The bodies are freed with their world. A pointer kept here could later pass
        // ReleaseBody's check if a new world got the old address.
        c->body_ = nullptr;
        c->fixture_ = nullptr;
        c->bodyWorld_ = nullptr;
        c->shapeDirty_ = true;
    }
    colliders_.clear();
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, 0.0f));
}

void PhysicsWorld2D::Add(Collider2D* collider) {
    // Adding again keeps the first place, which queries use to settle ties.
    if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end())
        colliders_.push_back(collider);
}

void PhysicsWorld2D::Remove(Collider2D* collider) {
    // Does nothing for a collider already gone, as when a disabled one is destroyed.
    std::erase(colliders_, collider);
}

const std::vector<Collider2D*>& PhysicsWorld2D::Synced() {
    for (Collider2D* c : colliders_)
        c->Sync(*world_);
    return colliders_;
}

} // namespace Engine::Physics
