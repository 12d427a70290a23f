/*
 * Exercises navigation through the engine's own objects: floors and agents are created in a
 * headless world, frames are stepped, and results are read back from the static NavMesh queries
 * and from agent state. The fixture tests share one L-shaped floor with a hole, whose edges, moved
 * inwards by the agent radius, give most of the expected numbers. Agents are placed first, given a
 * destination second, and then need stepped frames before they have a path and move. The content
 * tests build their own worlds and check that scene data either becomes a working floor or ends in
 * exactly one error naming the object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Destroy.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshFloor.h"
#include "support/HeadlessWorld.h"

using namespace Engine;
using namespace Engine::Nav;

namespace {

// Saves spelling out FloorOutline at every use, since the points can be passed as a plain brace
// list.
FloorOutline Polygon(std::vector<Vector2> points) {
    return FloorOutline{std::move(points)};
}

// An L of two 10 x 4 arms meeting at the origin's corner, with a 2 x 2 hole in the corner square.
const FloorOutline L = Polygon({{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
// Lies wholly inside the corner square, leaving a strip 1 unit wide on its sides, so both arms
// stay connected around it.
const FloorOutline Hole = Polygon({{1, 1}, {3, 1}, {3, 3}, {1, 3}});
// The inset expected at every edge, for example 4 - 0.1 = 3.9 at the notch. SetUp gives the floor
// no radius, so this has to agree with the one the component starts with.
constexpr float Radius = 0.1f;

// Tests against the drawn outline, not the one shrunk by the radius, so a point may touch the
// inset edge without failing. The outline's second axis is world z. Height must be near 0, which
// makes this fit the fixture's floor but not one that is raised.
bool OnFloor(Vector3 p) {
    return L.Contains({p.x, p.z}) && !Hole.Contains({p.x, p.z}) && std::abs(p.y) < 0.05f;
}

// GoogleTest builds a new fixture for every test, so floors and agents from one test do not reach
// the next.
class NavMeshTest : public ::testing::Test {
protected:
    // Runs after the world member is constructed, which has to exist before objects are created.
    void SetUp() override {
        floor = GameObject::Create("Floor")->AddComponent<NavMeshFloor>();
        // Both arguments are lists: one outline and one hole here.
        floor->SetShape({L}, {Hole});
    }
    // Sets the position before adding the component, so the agent begins life at its place. The
    // state test relies on this when it expects IsOnNavMesh right after the call, with no frame
    // stepped.
    NavMeshAgent* Agent(const std::string& name, Vector3 at, float speed = 2.0f) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        auto* agent = go->AddComponent<NavMeshAgent>();
        agent->SetSpeed(speed);
        agent->SetAcceleration(8.0f);
        return agent;
    }

    Testing::HeadlessWorld world;
    NavMeshFloor* floor = nullptr;
};

// Judges a path by its length and its corners rather than by an exact corner list, so the mesh may
// place corners slightly differently without failing.
TEST_F(NavMeshTest, PathsGoAroundTheInnerCornerAndTheHole) {
    struct Case {
        const char* what;
        Vector3 from, to;
        float minLength, maxLength;
    };
    const Case cases[] = {
        // Straight would cut across the notch; around the corner (4, 4) is sqrt(16+4) * 2 ~ 8.94.
        {"arm to arm", {8, 0, 2}, {2, 0, 8}, 8.9f, 9.3f},
        // Straight through the hole would be 3; around its corners, kept off by the radius, ~4.54.
        {"past the hole", {0.5f, 0, 2}, {3.5f, 0, 2}, 4.4f, 4.7f},
        {"along one arm", {5, 0, 1}, {9, 0, 1}, 3.99f, 4.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto corners = NavMesh::CalculatePath(c.from, c.to);
        // Stops the test here if the path is empty, because front() and back() below need
        // elements.
        ASSERT_GE(corners.size(), 2u);
        EXPECT_NEAR(Vector3::Distance(corners.front(), c.from), 0.0f, 0.01f);
        EXPECT_NEAR(Vector3::Distance(corners.back(), c.to), 0.0f, 0.01f);
        // The lower bound catches a path that cuts through a hole or notch, the upper one a
        // detour. A cut from (8, 2) to (2, 8) would measure about 8.49, below the 8.9 required.
        float length = NavMesh::PathLength(corners);
        EXPECT_GT(length, c.minLength);
        EXPECT_LT(length, c.maxLength);
        for (Vector3 p : corners)
            EXPECT_TRUE(OnFloor(p)) << p.x << ", " << p.z;
    }
    // A goal off the floor is walked to as near as the floor goes.
    auto corners = NavMesh::CalculatePath({1, 0, 8}, {5.5f, 0, 8.5f});
    ASSERT_FALSE(corners.empty());
    // The goal at x 5.5 lies in the notch, so the path should end at the inset edge, 4 - 0.1 =
    // 3.9.
    EXPECT_NEAR(corners.back().x, 4.0f - Radius, 0.1f);
}

// Checks rules that must hold during the whole walk as well as the end state.
TEST_F(NavMeshTest, AgentsReachTheirDestinationsWithoutLeavingTheFloor) {
    struct Case {
        Vector3 start, goal;
        float stopping;
    };
    // The walks are chosen to conflict: the first two go opposite ways between the arms, and the
    // fifth has the hole directly between start and goal, at x 2 from z 0.5 to 3.6.
    const Case cases[] = {
        {{8, 0, 2}, {2, 0, 8}, 0.0f},
        {{2, 0, 8}, {9, 0, 3}, 0.5f},
        {{0.5f, 0, 0.5f}, {3.5f, 0, 3.5f}, 0.2f},
        {{9, 0, 1}, {0.5f, 0, 9.5f}, 1.0f},
        {{2, 0, 0.5f}, {2, 0, 3.6f}, 0.0f},
        {{3.8f, 0, 9}, {9, 0, 0.2f}, 0.0f},
        {{6, 0, 3}, {1, 0, 6}, 0.3f},
    };
    // All seven walk at once, so they also have to get past each other.
    std::vector<NavMeshAgent*> agents;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        agents.push_back(Agent("Cat" + std::to_string(i), cases[i].start));
        agents.back()->SetStoppingDistance(cases[i].stopping);
    }
    world.StepFrames(1);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        ASSERT_TRUE(agents[i]->IsOnNavMesh());
        ASSERT_TRUE(agents[i]->SetDestination(cases[i].goal));
    }
    // The predicate doubles as a per-call check. Its first loop visits all agents before the
    // second may return early, so an agent is still checked while others are on their way.
    bool allThere = world.StepUntil(
        [&] {
            for (auto* a : agents) {
                EXPECT_TRUE(OnFloor(a->GetTransform()->Position())) << a->GetGameObject()->Name();
                EXPECT_LE(a->Velocity().Magnitude(), a->Speed() + 1e-3f);
            }
            // Arrival needs both conditions: no path still being computed, and a remaining
            // distance within the agent's own stopping distance.
            for (auto* a : agents)
                if (a->PathPending() || a->RemainingDistance() > a->StoppingDistance())
                    return false;
            return true;
        },
        64 * 30);
    ASSERT_TRUE(allThere);
    for (std::size_t i = 0; i < agents.size(); ++i) {
        SCOPED_TRACE(agents[i]->GetGameObject()->Name());
        Vector3 at = agents[i]->GetTransform()->Position();
        // The straight distance gets 0.3 of slack on top of the stopping distance, so the fourth
        // agent, stopping at 1.0, may stand up to 1.3 from its goal. The agent's own remaining
        // distance gets none.
        EXPECT_LE(Vector3::Distance(at, cases[i].goal), cases[i].stopping + 0.3f);
        EXPECT_LE(agents[i]->RemainingDistance(), cases[i].stopping);
    }
    // Standing still after arrival.
    Vector3 before = agents[0]->GetTransform()->Position();
    // Agent 0 has a stopping distance of 0, so it has no margin that would hide drifting or being
    // pushed about.
    world.StepFrames(32);
    EXPECT_LT(Vector3::Distance(before, agents[0]->GetTransform()->Position()), 0.2f);
}

// One agent goes through all the states in turn, and each step starts from what the previous one
// left behind, so the order of the blocks matters.
TEST_F(NavMeshTest, AgentStateFollowsEnablingResetAndMoves) {
    NavMeshAgent* cat = Agent("Cat", {8, 0, 2});
    EXPECT_TRUE(cat->IsOnNavMesh());
    // Without a destination the distance is 0, not infinite, so HasPath is what tells "arrived"
    // from "never sent".
    EXPECT_EQ(cat->RemainingDistance(), 0.0f);
    EXPECT_FALSE(cat->HasPath());

    cat->SetEnabled(false);
    EXPECT_FALSE(cat->IsOnNavMesh());
    // A disabled agent refuses the destination. The same call succeeds once it is enabled again.
    EXPECT_FALSE(cat->SetDestination({2, 0, 8}));
    cat->SetEnabled(true);
    ASSERT_TRUE(cat->SetDestination({2, 0, 8}));
    EXPECT_TRUE(cat->PathPending());
    // Infinity while the path is pending keeps a plain "remaining <= stopping" test from reporting
    // arrival too early.
    EXPECT_TRUE(std::isinf(cat->RemainingDistance()));
    world.StepFrames(8);
    EXPECT_FALSE(cat->PathPending());
    // The whole way is about 8.94, so more than 8 must be left after these few frames.
    EXPECT_GT(cat->RemainingDistance(), 8.0f);
    EXPECT_GT(cat->Velocity().Magnitude(), 0.1f);

    // The distance drops to 0 at once, but the velocity is given frames to fade before it is
    // checked.
    cat->ResetPath();
    EXPECT_EQ(cat->RemainingDistance(), 0.0f);
    world.StepFrames(64);
    EXPECT_LT(cat->Velocity().Magnitude(), 1e-3f);

    // Put down off the floor (a dropped cat): it stands on the nearest walkable point.
    cat->GetTransform()->SetPosition({11, 0.025f, 2});
    world.StepFrames(1);
    EXPECT_TRUE(cat->IsOnNavMesh());
    Vector3 at = cat->GetTransform()->Position();
    EXPECT_NEAR(at.x, 10 - Radius, 0.08f);
    EXPECT_NEAR(at.z, 2, 0.08f);
    EXPECT_NEAR(at.y, 0, 0.03f);

    // Speed changes while walking.
    ASSERT_TRUE(cat->SetDestination({1, 0, 0.5f}));
    // Set after the destination, so the new limit has to reach a walk already ordered. The goal is
    // about 9 units off, which leaves room to settle at the new speed.
    cat->SetSpeed(0.5f);
    world.StepFrames(64);
    EXPECT_NEAR(cat->Velocity().Magnitude(), 0.5f, 0.05f);
    EXPECT_TRUE(world.Errors().empty());
}

// Takes 300 samples. A point off the floor ends the test at once, while the spread is judged by
// counts at the end.
TEST_F(NavMeshTest, RandomPointsCoverTheFloorAndMissTheHole) {
    int armX = 0, armZ = 0;
    for (int i = 0; i < 300; ++i) {
        auto p = NavMesh::RandomPoint();
        ASSERT_TRUE(p);
        ASSERT_TRUE(OnFloor(*p)) << p->x << ", " << p->z;
        // A comparison adds 1 when true. The tests x > 4 and z > 4 exclude each other on the L, so
        // no point counts for both arms.
        armX += p->x > 4;
        armZ += p->z > 4;
    }
    // Each arm beyond the corner square holds 24 of the floor's 52 square units.
    EXPECT_GT(armX, 90);
    EXPECT_GT(armZ, 90);
}

// Expected points lie on the inset edge. In the hole, (2, 1.5) is 0.5 from the side at z 1 and
// farther from the others, so it goes to z 0.9. From x 13 the edge at 9.9 is 3.1 away, over the
// limit of 2.
TEST_F(NavMeshTest, NearestPointOfTheFloor) {
    struct Case {
        const char* what;
        Vector3 point;
        float maxDistance;
        bool found;
        Vector3 expected;
    };
    const Case cases[] = {
        {"on the floor", {6, 0, 2}, 1, true, {6, 0, 2}},
        {"beyond the end of an arm", {11, 0, 2}, 2, true, {10 - Radius, 0, 2}},
        {"in the notch", {6, 0, 8}, 3, true, {4 - Radius, 0, 8}},
        {"in the hole", {2, 0, 1.5f}, 1, true, {2, 0, 1 - Radius}},
        {"above the floor", {6, 0.5f, 2}, 1, true, {6, 0, 2}},
        {"too far", {13, 0, 2}, 2, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = NavMesh::SamplePosition(c.point, c.maxDistance);
        ASSERT_EQ(p.has_value(), c.found);
        if (!p)
            continue;
        EXPECT_NEAR(p->x, c.expected.x, 0.08f);
        EXPECT_NEAR(p->y, c.expected.y, 0.03f);
        EXPECT_NEAR(p->z, c.expected.z, 0.08f);
    }
}

// Switches floors on and off in sequence and queries after each change. The loft must stay
// inactive for the later part, or a mesh would remain when the main floor is disabled.
TEST_F(NavMeshTest, TheMeshFollowsItsFloors) {
    // A second floor, raised and apart, joins the mesh; disabling it takes it out again.
    auto* loft = GameObject::Create("Loft");
    loft->GetTransform()->SetPosition({20, 1, 0});
    // Outline points are local to the object, so this one covers x 20 to 22 and z 0 to 2 at height
    // 1.
    loft->AddComponent<NavMeshFloor>()->SetShape({Polygon({{0, 0}, {2, 0}, {2, 2}, {0, 2}})}, {});
    auto onLoft = NavMesh::SamplePosition({21, 1, 1}, 0.5f);
    ASSERT_TRUE(onLoft);
    EXPECT_NEAR(onLoft->y, 1.0f, 0.03f);
    // Nothing joins the two floors, so two outcomes are accepted: no path, or one that ends on the
    // main floor, whose edge is at x 10. The empty check comes first because back() needs an
    // element.
    EXPECT_TRUE(NavMesh::CalculatePath({1, 0, 8}, {21, 1, 1}).empty() ||
                NavMesh::CalculatePath({1, 0, 8}, {21, 1, 1}).back().x < 10.5f);
    loft->SetActive(false);
    EXPECT_FALSE(NavMesh::SamplePosition({21, 1, 1}, 0.5f));

    // Without floors there is no mesh and nothing to find.
    floor->SetEnabled(false);
    EXPECT_FALSE(NavMesh::Exists());
    EXPECT_FALSE(NavMesh::RandomPoint());
    NavMeshAgent* cat = Agent("Cat", {5, 0, 2});
    EXPECT_FALSE(cat->IsOnNavMesh());
    // The agent stands on the floor as soon as there is one again.
    floor->SetEnabled(true);
    world.StepFrames(1);
    EXPECT_TRUE(cat->IsOnNavMesh());

    // An agent out of the floor's reach says so once, and stands on it once it is brought near.
    NavMeshAgent* stray = Agent("Stray", {50, 0, 50});
    world.StepFrames(10);
    EXPECT_FALSE(stray->IsOnNavMesh());
    // Counts log lines naming the agent. Ten frames passed without a floor in reach, so a warning
    // repeated per frame would show up here.
    int warnings = 0;
    for (const auto& line : world.LogLines())
        warnings += line.text.find("Stray") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    stray->GetTransform()->SetPosition({9.5f, 0, 3.5f});
    world.StepFrames(1);
    EXPECT_TRUE(stray->IsOnNavMesh());
}

// Loads the same component types from JSON, with a radius and a scale that differ from the
// fixture's.
TEST(NavMeshContentTest, FloorsAndAgentsLoadFromScenes) {
    Testing::HeadlessWorld world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"$type": "Scene", "objects": [
        {"name": "Floor", "transform": {"position": [0, 0.5, 0], "scale": [2, 1, 2]},
         "components": [{"$type": "NavMeshFloor", "agentRadius": 0.2,
                         "outlines": [[[0, 0], [3, 0], [3, 3], [0, 3]]], "holes": [[[1, 1], [2, 1], [2, 2], [1, 2]]]}]},
        {"name": "Cat", "transform": {"position": [1, 0.5, 1]},
         "components": [{"$type": "NavMeshAgent", "speed": 1.5, "stoppingDistance": 0.25}]}
    ]})"));
    world.StepFrames(1);
    auto agents = FindObjectsOfType<NavMeshAgent>();
    ASSERT_EQ(agents.size(), 1u);
    EXPECT_TRUE(agents[0]->IsOnNavMesh());
    // Exact comparison works because 0.25 has an exact binary form.
    EXPECT_EQ(agents[0]->StoppingDistance(), 0.25f);
    // The floor's scale applies: it spans 6 x 6 units with a 2 x 2 hole in its middle.
    EXPECT_TRUE(NavMesh::SamplePosition({5.5f, 0.5f, 5.5f}, 0.1f));
    // The hole spans 2 to 4 after scaling, so its middle is at least 1 unit from walkable ground,
    // beyond the 0.5 searched.
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0.5f, 3}, 0.5f));
    EXPECT_TRUE(world.Errors().empty());
}

// Each case spoils one field. Shape faults name the outline, while a malformed corner is named by
// its own index, as in outlines[0][2].
TEST(NavMeshContentTest, BadFloorDataIsAContentError) {
    struct Case {
        const char* fields;
        const char* field; // named in the error
        const char* problem;
    };
    // In the second case the edges (0, 0)-(2, 2) and (2, 0)-(0, 2) cross at (1, 1). In the third
    // all corners lie on one line.
    const Case cases[] = {
        {R"("outlines": [[[0, 0], [1, 0]]])", "NavMeshFloor.outlines[0]", "at least 3 corners"},
        {R"("outlines": [[[0, 0], [2, 2], [2, 0], [0, 2]]])", "NavMeshFloor.outlines[0]", "cross"},
        {R"("outlines": [[[0, 0], [1, 1], [2, 2]]])", "NavMeshFloor.outlines[0]", "no area"},
        {R"("outlines": [[[0, 0], [1, 0], [1, 1]]], "holes": [[0, 0]])", "NavMeshFloor.holes[0][0]",
         "expected"},
        {R"("outlines": [[[0, 0], [1, 0], [1, "x"]]])", "NavMeshFloor.outlines[0][2]", "expected"},
        {R"("outlines": {"a": 1})", "NavMeshFloor.outlines", "expected"},
        {R"("outlines": [[[0, 0], [1, 0], [1, 1]]], "cellSize": 0)", "NavMeshFloor.cellSize", "cell size"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        // A new world per case keeps the error count below at one.
        Testing::HeadlessWorld world;
        std::string json =
            std::string(R"({"$type": "Scene", "objects": [{"name": "Floor", "components": [)") +
            R"({"$type": "NavMeshFloor", )" + c.fields + "}]}]}";
        EXPECT_FALSE(world.LoadSceneJson(json, "House"));
        auto errors = world.Errors();
        ASSERT_EQ(errors.size(), 1u);
        // Searching with the quotes included makes the match exact: "NavMeshFloor.outlines" would
        // not match a message naming outlines[0].
        EXPECT_NE(errors[0].find(std::string("\"") + c.field + "\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("Floor"), std::string::npos) << errors[0];
    }
}

// The queries and the three frames all run with the failing floor in place, yet one error in total
// is allowed.
TEST(NavMeshContentTest, AFloorWithNoRoomToWalkIsReportedOnce) {
    Testing::HeadlessWorld world;
    auto* floor = GameObject::Create("Ledge")->AddComponent<NavMeshFloor>();
    // Narrower than two agent radii: erosion leaves nothing.
    floor->SetShape({Polygon({{0, 0}, {5, 0}, {5, 0.15f}, {0, 0.15f}})}, {});
    EXPECT_FALSE(NavMesh::Exists());
    EXPECT_FALSE(NavMesh::RandomPoint());
    world.StepFrames(3);
    auto errors = world.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Ledge"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no walkable area"), std::string::npos) << errors[0];
}

// The sill is 0.5 deep and a radius of 0.5 needs more than 1. The data is well formed, so loading
// succeeds, unlike the bad data above, and the error must be there before any frame is stepped.
TEST(NavMeshContentTest, AFloorThatCannotBeBuiltIsReportedAsItsSceneLoads) {
    Testing::HeadlessWorld world;
    ASSERT_TRUE(world.LoadSceneJson(R"({"$type": "Scene", "objects": [{"name": "Sill", "components": [
        {"$type": "NavMeshFloor", "agentRadius": 0.5, "outlines": [[[0, 0], [4, 0], [4, 0.5], [0, 0.5]]]}]}]})",
                                    "Hall"));
    auto errors = world.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Sill"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("NavMeshFloor.outlines"), std::string::npos) << errors[0];
}

} // namespace
