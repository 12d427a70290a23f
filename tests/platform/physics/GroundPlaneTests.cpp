/*
 * Casts rays at flat, horizontal rectangles and checks which one is met, where and how far away.
 * Planes are put on separate layers through a small helper, and GroundPlane::Raycast then searches
 * the planes in play without being handed them. The queries follow changes directly, with no frame
 * stepped in between, so enabling, moving and destroying must take effect at once.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/GroundPlane.h"
#include "support/HeadlessWorld.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

// Covers both a miss and a hit whose plane is no longer there, so a test can compare names without
// checking first.
std::string NameOf(const std::optional<GroundHit>& hit) {
    return hit && hit->plane ? hit->plane->GetGameObject()->Name() : std::string("(none)");
}

// A floor at height 0 and a raised stage above part of it, each on a layer of its own; rays come down
// from above at a slant, as a tilted camera's do.
class GroundPlaneTest : public ::testing::Test {
protected:
    // The size is the full extent, centred on the position plus the offset, whose second part runs
    // along z. A size of {10, 8} at the origin reaches x -5 to 5 and z -4 to 4.
    GroundPlane* Plane(const char* name, Vector3 at, Vector2 size, int layer, Vector2 offset = {}) {
        auto* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->GetTransform()->SetPosition(at);
        auto* plane = go->AddComponent<GroundPlane>();
        plane->size = size;
        plane->offset = offset;
        return plane;
    }

    Testing::HeadlessWorld world;
};

TEST_F(GroundPlaneTest, ARayMeetsTheNearestPlaneItCrossesOnTheMaskedLayers) {
    Plane("Floor", {0, 0, 0}, {10, 8}, 9);
    Plane("Stage", {2, 1, 2}, {2, 2}, 10);
    Plane("Shifted", {-20, 0, 0}, {2, 2}, 11, {0, 10}); // covers x -21..-19, z 9..11
    // Deliberately not of unit length. It moves one unit along z for each unit it drops: from (2,
    // 4, -1) it meets the stage at height 1 after dropping 3, at z 2, and the floor after dropping
    // 4, at z 3.
    const Vector3 slant{0, -1, 1};
    struct Case {
        const char* what;
        Vector3 origin, direction;
        LayerMask mask;
        const char* expected;
        Vector3 point;
    };
    // The point is ignored where "(none)" is expected. The plane behind the origin lies at height
    // 0 while the ray starts at -1 and goes down, so the crossing would be at a negative distance.
    const Case cases[] = {
        {"straight down onto the floor",
         {-3, 5, 1},
         {0, -1, 0},
         LayerMask::Everything(),
         "Floor",
         {-3, 0, 1}},
        {"the stage stands above the floor", {2, 4, -1}, slant, LayerMask::Everything(), "Stage", {2, 1, 2}},
        {"the stage is masked out", {2, 4, -1}, slant, LayerMask::Of({9}), "Floor", {2, 0, 3}},
        {"past the floor's edge", {8, 5, 0}, {0, -1, 0}, LayerMask::Everything(), "(none)", {}},
        {"a centre moved by its offset",
         {-20, 3, 7},
         slant,
         LayerMask::Everything(),
         "Shifted",
         {-20, 0, 10}},
        {"a level ray meets nothing", {0, 0.5f, -5}, {0, 0, 1}, LayerMask::Everything(), "(none)", {}},
        {"a plane behind the origin is not met",
         {0, -1, 0},
         {0, -1, 0},
         LayerMask::Everything(),
         "(none)",
         {}},
        {"too short to reach", {-3, 5, 1}, {0, -1, 0}, LayerMask::Everything(), "(none)", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The short reach is chosen by the case's text, so renaming that case here or in the table
        // alone would give it a reach of 100 and a hit. The floor is 5 below the origin, out of
        // reach of 4.
        const float reach = std::string(c.what) == "too short to reach" ? 4.0f : 100.0f;
        auto hit = GroundPlane::Raycast(c.origin, c.direction, reach, c.mask);
        EXPECT_EQ(NameOf(hit), c.expected);
        if (hit) {
            EXPECT_NEAR(hit->point.x, c.point.x, 1e-4f);
            EXPECT_NEAR(hit->point.y, c.point.y, 1e-4f);
            EXPECT_NEAR(hit->point.z, c.point.z, 1e-4f);
            // Distance must be in world units even for the slanted direction: the stage is 3 *
            // sqrt(2), about 4.24, away and not 3.
            EXPECT_NEAR(hit->distance, Vector3::Distance(c.origin, hit->point), 1e-4f);
        }
    }
}

// Takes one plane out of play in different ways and brings it back between them, so every miss has
// a single cause.
TEST_F(GroundPlaneTest, OnlyPlanesInPlayAreMetAndAMovedPlaneIsMetWhereItIsNow) {
    auto* floor = Plane("Floor", {0, 0, 0}, {4, 4}, 9);
    const Vector3 from{0, 5, 0}, down{0, -1, 0};
    EXPECT_EQ(NameOf(GroundPlane::Raycast(from, down, 100)), "Floor");
    floor->SetEnabled(false);
    EXPECT_EQ(NameOf(GroundPlane::Raycast(from, down, 100)), "(none)");
    floor->SetEnabled(true);
    // Deactivates the object while the component itself stays enabled, which must hide the plane
    // just as well.
    floor->GetGameObject()->SetActive(false);
    EXPECT_EQ(NameOf(GroundPlane::Raycast(from, down, 100)), "(none)");
    floor->GetGameObject()->SetActive(true);
    // The plane now covers z 8 to 12 at height 2, so the old ray at z 0 misses and one at z 10
    // meets it.
    floor->GetTransform()->SetPosition({0, 2, 10});
    EXPECT_EQ(NameOf(GroundPlane::Raycast(from, down, 100)), "(none)");
    auto hit = GroundPlane::Raycast({0, 5, 10}, down, 100);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 2.0f, 1e-4f);
    // Takes effect without a frame. The floor pointer must not be used after this, and the last
    // query repeats a ray that has just hit.
    DestroyImmediate(floor->GetGameObject());
    EXPECT_EQ(NameOf(GroundPlane::Raycast({0, 5, 10}, down, 100)), "(none)");
}

} // namespace
