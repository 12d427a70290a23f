/*
 * Checks 2D ray, point and depth queries against a fixed set of box and circle colliders on known
 * layers. Tests change a collider or its transform and then query the static Physics2D functions,
 * which must answer for the current state without a frame being stepped. Deferred destruction is
 * the exception, where a frame is stepped first. Hits are compared by object name, with "(none)"
 * standing for a miss, and the last test covers loading colliders and layer masks from JSON.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "support/HeadlessWorld.h"

using namespace Engine;
using namespace Engine::Physics;

namespace {

constexpr float Eps = 1e-3f;

// Accepts null, which is what a point query without a result gives.
std::string NameOf(const Collider2D* c) {
    return c ? c->GetGameObject()->Name() : std::string("(none)");
}

// Goes through the collider handle, so a hit whose collider has since been destroyed also reads as
// "(none)".
std::string NameOf(const std::optional<RaycastHit2D>& hit) {
    return hit ? NameOf(hit->collider.Get()) : std::string("(none)");
}

/// A crate, a ball, a board turned upright and a rug whose box sits off its object's centre, each on a
/// layer of its own.
class Physics2DTest : public ::testing::Test {
protected:
    // Besides the crate and the ball, two shapes are set up so that a wrong pose shows. The board,
    // 4 by 1 before its turn, then covers x -0.5 to 0.5 and y 4 to 8. The rug's object is at (10,
    // 20) but its box is centred on (12, 20), covering x 11 to 13.
    void SetUp() override {
        crate = Box("Crate", {0, 0, 0}, {2, 2}, 8);
        ball = Circle("Ball", {5, 0, 0}, 1.0f, 9);
        board = Box("Board", {0, 6, 0}, {4, 1}, 10);
        board->GetTransform()->SetEulerAngles({0, 0, 90});
        rug = Box("Rug", {10, 20, 0}, {2, 2}, 10);
        rug->SetOffset({2, 0});
    }
    // The size is the full width and height, so {2, 2} at the origin reaches from -1 to 1 on both
    // axes.
    BoxCollider2D* Box(const std::string& name, Vector3 at, Vector2 size, int layer) {
        auto* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->GetTransform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    CircleCollider2D* Circle(const std::string& name, Vector3 at, float radius, int layer) {
        auto* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->GetTransform()->SetPosition(at);
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->SetRadius(radius);
        return circle;
    }

    Testing::HeadlessWorld world;
    BoxCollider2D* crate = nullptr;
    CircleCollider2D* ball = nullptr;
    BoxCollider2D* board = nullptr;
    BoxCollider2D* rug = nullptr;
};

// Distances follow from the shapes: from x -5 the crate's face at -1 is 4 away, the ball's edge at
// 4 is 9 away and the turned board's side at -0.5 is 4.5 away. A ray that starts inside a collider
// reports distance 0 and a normal pointing back along the ray.
TEST_F(Physics2DTest, RayFindsTheNearestColliderOnItsLayers) {
    struct Case {
        const char* what;
        Vector2 origin, direction;
        float distance;
        LayerMask mask;
        const char* expected;
        float hitDistance;
        Vector2 normal;
    };
    const Case cases[] = {
        {"nearest of two in line", {-5, 0}, {1, 0}, 100, LayerMask::Everything(), "Crate", 4, {-1, 0}},
        {"mask skips the nearer", {-5, 0}, {1, 0}, 100, LayerMask::Of({9}), "Ball", 9, {-1, 0}},
        {"direction need not be unit", {-5, 0}, {7, 0}, 100, LayerMask::Of({9}), "Ball", 9, {-1, 0}},
        {"too short to reach", {-5, 0}, {1, 0}, 3.9f, LayerMask::Everything(), "(none)", 0, {}},
        {"circle from above", {5, 5}, {0, -1}, 100, LayerMask::Everything(), "Ball", 4, {0, 1}},
        {"starts inside", {0.5f, 0}, {1, 0}, 100, LayerMask::Everything(), "Crate", 0, {-1, 0}},
        {"empty mask", {-5, 0}, {1, 0}, 100, LayerMask{}, "(none)", 0, {}},
        {"turned board is upright", {-5, 7.5f}, {1, 0}, 100, LayerMask::Everything(), "Board", 4.5f, {-1, 0}},
        {"above the turned board", {-5, 8.5f}, {1, 0}, 100, LayerMask::Everything(), "(none)", 0, {}},
        {"object centre is not the box", {10, 25}, {0, -1}, 100, LayerMask::Everything(), "(none)", 0, {}},
        {"box moved by its offset", {12, 25}, {0, -1}, 100, LayerMask::Of({10}), "Rug", 4, {0, 1}},
        {"zero direction", {-5, 0}, {0, 0}, 100, LayerMask::Everything(), "(none)", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.mask);
        // Compared before the hit is read, so a wrong collider ends the test instead of giving a
        // string of misleading number failures.
        ASSERT_EQ(NameOf(hit), c.expected);
        if (!hit)
            continue;
        EXPECT_NEAR(hit->distance, c.hitDistance, Eps);
        EXPECT_NEAR(hit->normal.x, c.normal.x, Eps);
        EXPECT_NEAR(hit->normal.y, c.normal.y, Eps);
        // The hit distance is in world units whatever the direction's length, so the direction is
        // normalized before the expected point is worked out. With {7, 0} the ball is still met at
        // 9.
        Vector2 dir = c.direction.Normalized();
        EXPECT_NEAR(hit->point.x, c.origin.x + dir.x * c.hitDistance, Eps);
        EXPECT_NEAR(hit->point.y, c.origin.y + dir.y * c.hitDistance, Eps);
    }
}

// Points are picked close to edges to tell shapes apart. (5.8, 0.8) is about 1.13 from the ball's
// centre, outside its radius of 1, and (10, 20) is the rug's object position but outside its
// offset box.
TEST_F(Physics2DTest, PointFindsTheColliderThatHoldsIt) {
    struct Case {
        Vector2 point;
        LayerMask mask;
        const char* expected;
    };
    const Case cases[] = {
        {{0, 0}, LayerMask::Everything(), "Crate"},
        {{0.99f, -0.99f}, LayerMask::Everything(), "Crate"},
        {{0, 0}, LayerMask::Of({9, 10}), "(none)"},
        {{5.9f, 0}, LayerMask::Everything(), "Ball"},
        {{5.8f, 0.8f}, LayerMask::Everything(), "(none)"}, // inside the circle's square, outside the circle
        {{0.3f, 7.9f}, LayerMask::Everything(), "Board"},
        {{1.5f, 6}, LayerMask::Everything(), "(none)"}, // inside the board were it not turned
        {{10, 20}, LayerMask::Everything(), "(none)"},
        {{12.5f, 20.5f}, LayerMask::Of({10}), "Rug"},
        {{3, 3}, LayerMask::Everything(), "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(NameOf(Physics2D::OverlapPoint(c.point, c.mask)), c.expected);
    }
}

// Covers two ways of leaving play, the component disabled and the object deactivated, and the
// return from each.
TEST_F(Physics2DTest, DisabledAndInactiveCollidersAreNotFound) {
    crate->SetEnabled(false);
    EXPECT_FALSE(crate->OverlapPoint({0, 0})); // asking the collider itself does not bring it back
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0})), "(none)");
    // With the crate out of play the same ray has to go on to the ball behind it.
    EXPECT_EQ(NameOf(Physics2D::Raycast({-5, 0}, {1, 0}, 100)), "Ball");
    crate->SetEnabled(true);
    EXPECT_TRUE(crate->OverlapPoint({0, 0}));
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0})), "Crate");

    ball->GetGameObject()->SetActive(false);
    // Starts at x 2, beyond the crate, so the ball is the one collider that this ray could meet.
    EXPECT_EQ(NameOf(Physics2D::Raycast({2, 0}, {1, 0}, 100)), "(none)");
    ball->GetGameObject()->SetActive(true);
    EXPECT_EQ(NameOf(Physics2D::Raycast({2, 0}, {1, 0}, 100)), "Ball");
}

TEST_F(Physics2DTest, CollidersFollowTheirTransforms) {
    // Moved directly, moved with a parent, turned and scaled: each query sees the pose of the moment.
    crate->GetTransform()->SetPosition({0, -10, 0});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0})), "(none)");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, -10})), "Crate");

    auto* holder = GameObject::Create("Holder");
    // The holder is still at the origin here, so the ball stays at (5, 0) and moves to (5, 20)
    // when the holder does.
    ball->GetTransform()->SetParent(holder->GetTransform());
    holder->GetTransform()->SetPosition({0, 20, 0});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({5, 20})), "Ball");
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({5, 0})), "(none)");

    // Lying flat again, the board covers x -2 to 2, so it now holds a point that it missed while
    // upright.
    board->GetTransform()->SetEulerAngles({0, 0, 0});
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({1.5f, 6})), "Board");

    // Scales the ball's local position as well as its radius. The ray from x 30 meets its edge at
    // 15 + 3 = 18, a distance of 12.
    holder->GetTransform()->SetLocalScale({3, 3, 1});
    auto hit = Physics2D::Raycast({30, 20}, {-1, 0}, 100, LayerMask::Of({9}));
    ASSERT_EQ(NameOf(hit), "Ball"); // the ball now sits at (15, 20) with radius 3
    EXPECT_NEAR(hit->distance, 12.0f, Eps);

    // The radius is a local value and is still scaled by 3: 0.5 becomes 1.5, the edge moves to
    // 16.5 and the distance to 13.5.
    ball->SetRadius(0.5f);
    hit = Physics2D::Raycast({30, 20}, {-1, 0}, 100, LayerMask::Of({9}));
    ASSERT_EQ(NameOf(hit), "Ball");
    EXPECT_NEAR(hit->distance, 13.5f, Eps);
}

// Destroy is followed by a frame before the queries, unlike DestroyImmediate in the next test.
TEST_F(Physics2DTest, DestroyedCollidersAreGone) {
    Destroy(crate->GetGameObject());
    world.StepFrames(1);
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({0, 0})), "(none)");
    EXPECT_EQ(NameOf(Physics2D::Raycast({-5, 0}, {1, 0}, 100)), "Ball");

    // A collider removed from a live object goes the same way.
    Destroy(ball);
    world.StepFrames(1);
    EXPECT_EQ(NameOf(Physics2D::Raycast({-5, 0}, {1, 0}, 100)), "(none)");
    EXPECT_TRUE(world.Errors().empty());
}

// A hit may outlive its collider. The handle inside it then tests false, so callers who keep a hit
// can check it before use.
TEST_F(Physics2DTest, HitsHoldNoDestroyedCollider) {
    auto hit = Physics2D::Raycast({-5, 0}, {1, 0}, 100);
    ASSERT_EQ(NameOf(hit), "Crate");
    DestroyImmediate(crate->GetGameObject());
    EXPECT_FALSE(hit->collider);
}

// Treats each collider as a flat shape at its object's z. From z -10 the card at -2 is 8 away and
// the crate at 0 is 10 away. The slanted ray moves 5 along both x and z and reaches the crate at x
// 0.5, after 5 * sqrt(2).
TEST_F(Physics2DTest, RayAcrossThePlaneMeetsEachColliderAtItsOwnDepth) {
    // A card in front of the crate (lower z is nearer a camera looking along +z).
    auto* card = Box("Card", {0.5f, 0, -2}, {1, 1}, 11);
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float distance;
        LayerMask mask;
        const char* expected;
        float hitDistance;
    };
    const Case cases[] = {
        {"nearest along the ray", {0.5f, 0, -10}, {0, 0, 1}, 100, LayerMask::Everything(), "Card", 8},
        {"mask reaches behind", {0.5f, 0, -10}, {0, 0, 1}, 100, LayerMask::Of({8}), "Crate", 10},
        {"beside the card", {-0.5f, 0, -10}, {0, 0, 1}, 100, LayerMask::Everything(), "Crate", 10},
        {"too short", {0.5f, 0, -10}, {0, 0, 1}, 7, LayerMask::Everything(), "(none)", 0},
        {"pointing away", {0.5f, 0, -10}, {0, 0, -1}, 100, LayerMask::Everything(), "(none)", 0},
        {"parallel to the plane", {-5, 0, 0}, {1, 0, 0}, 100, LayerMask::Everything(), "(none)", 0},
        {"slanted", {-4.5f, 0, -5}, {1, 0, 1}, 100, LayerMask::Of({8}), "Crate", 5 * 1.41421356f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = Physics2D::GetRayIntersection(c.origin, c.direction, c.distance, c.mask);
        ASSERT_EQ(NameOf(hit), c.expected);
        if (!hit)
            continue;
        EXPECT_NEAR(hit->distance, c.hitDistance, Eps);
        // The distance runs along the normalized 3D direction. Height is not compared, as all the
        // rays stay at y 0.
        Vector3 expected = c.origin + c.direction.Normalized() * c.hitDistance;
        EXPECT_NEAR(hit->worldPoint.x, expected.x, Eps);
        EXPECT_NEAR(hit->worldPoint.z, expected.z, Eps);
    }
    // Points prefer the collider nearest the viewer.
    auto all = Physics2D::OverlapPointAll({0.5f, 0});
    // The order is part of the check: the card at z -2 comes before the crate at z 0. The size is
    // asserted first because both elements are indexed.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], card);
    EXPECT_EQ(all[1], crate);
}

TEST(Physics2DContentTest, CollidersAndLayerMasksLoadFromScenes) {
    Testing::HeadlessWorld world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"$type": "Scene", "objects": [
        {"name": "Cushion", "layer": 12, "transform": {"position": [3, 4, 0]},
         "components": [{"$type": "CircleCollider2D", "radius": 2, "offset": [1, 0]}]},
        {"name": "Shelf", "layer": 13, "transform": {"position": [-3, 4, 0]},
         "components": [{"$type": "BoxCollider2D", "size": [2, 4], "enabled": false}]}
    ]})"));
    // Tells whether the offset was loaded: with it the circle is centred on (4, 4) and reaches x
    // 6, without it the reach would end at 5.
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({5.5f, 4})), "Cushion");
    // The point is inside the shelf, which covers y 2 to 6, so it is the "enabled": false that
    // must hide it.
    EXPECT_EQ(NameOf(Physics2D::OverlapPoint({-3, 5.5f})), "(none)");

    SerialContext ctx;
    struct Case {
        const char* json;
        std::optional<std::uint32_t> bits; // none: a content error
    };
    // A plain number is taken as the mask's bits, a list as layer numbers: 4096 is layer 12 alone,
    // and [12, 13] gives 4096 + 8192 = 12288. Layers end at 31 and the bits must fit 32, so [32]
    // and 4294967296, one past the largest value, are errors.
    const Case cases[] = {
        {"4096", 4096u},    {"[12, 13]", (1u << 12) | (1u << 13)},
        {"[]", 0u},         {"4294967295", 0xFFFFFFFFu},
        {"-1", {}},         {"[32]", {}},
        {"[1.5]", {}},      {"\"cats\"", {}},
        {"4294967296", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        LayerMask mask;
        Json j = Json::parse(c.json);
        // No expected bits means that reading must throw. A mask of 0 is a valid result, which is
        // why the expectation is optional rather than using 0 for failure.
        if (!c.bits) {
            EXPECT_THROW(ReadValue(j, mask, ctx), ContentError);
            continue;
        }
        ReadValue(j, mask, ctx);
        EXPECT_EQ(mask.value, *c.bits);
    }
}

} // namespace
