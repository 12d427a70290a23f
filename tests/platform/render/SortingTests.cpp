/*
 * Checks the order in which renderers are drawn, without producing any pixels. Tests build named
 * sprites, some under sorting groups, and compare the names returned by the sorter, first drawn to
 * last drawn. The sorting order decides first, and the camera's custom axis breaks ties; a group
 * competes as one item with its own order and position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSorting.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

class SortingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* go = GameObject::Create("Camera");
        go->GetTransform()->SetPosition({0, 0, -10});
        camera = go->AddComponent<Camera>();
        camera->transparencySortMode = TransparencySortMode::CustomAxis;
        camera->transparencySortAxis = {0.0f, 1.0f, 0.0f};
    }

    // With a parent that carries a sorting group, the sprite's order is compared only with the
    // other members of that group.
    SpriteRenderer* Add(const std::string& name, int order, float y, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent);
        go->GetTransform()->SetPosition({0.0f, y, 0.0f});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSortingOrder(order);
        return r;
    }

    GameObject* Group(const std::string& name, int order, float y) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition({0.0f, y, 0.0f});
        go->AddComponent<SortingGroup>()->SetSortingOrder(order);
        return go;
    }

    // Sorts the renderers that are enabled at the moment of the call, so changes made just before
    // it count. Later names are painted over earlier ones.
    std::vector<std::string> DrawOrder() {
        std::vector<std::string> names;
        for (Renderer* r : RenderSorting::Order(Renderer::EnabledRenderers(), *camera))
            names.push_back(r->GetGameObject()->Name());
        return names;
    }

    Testing::HeadlessWorld world;
    Camera* camera = nullptr;
};

// The heights would give front, middle, back along the axis, the exact reverse of the expected
// result, so the axis cannot be what decides here.
TEST_F(SortingTest, SortingOrderComesFirst) {
    Add("front", 5, 10.0f);
    Add("back", -3, -10.0f);
    Add("middle", 0, 0.0f);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"back", "middle", "front"}));
}

TEST_F(SortingTest, CustomAxisOrdersEqualSortingOrders) {
    // With the axis pointing up, higher objects are farther and draw first.
    Add("low", 0, -2.0f);
    Add("high", 0, 3.0f);
    Add("mid", 0, 1.0f);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"high", "mid", "low"}));
}

TEST_F(SortingTest, SortingGroupDrawsItsMembersTogetherAtItsOwnOrder) {
    GameObject* figure = Group("figure", 1, 0.0f);
    // Orders of -100 and 100 would put these two at the very ends of the list if they were
    // compared with the floor and the overlay.
    Add("figure.body", -100, 0.0f, figure);
    Add("figure.hat", 100, 0.0f, figure);
    Add("floor", 0, 0.0f);
    Add("overlay", 2, 0.0f);
    // Members' orders count only inside the group: the group as a whole sits between 0 and 2.
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"floor", "figure.body", "figure.hat", "overlay"}));
}

TEST_F(SortingTest, GroupsOfEqualOrderFollowTheAxisAndNeverInterleave) {
    GameObject* upper = Group("upper", 0, 2.0f);
    GameObject* lower = Group("lower", 0, -2.0f);
    // Members sit on the opposite side of the axis from their groups. Sorting by member position
    // would draw the lower group first; the expected order follows the groups' own heights.
    // Creation alternates between groups, so keeping insertion order would interleave them.
    Add("lower.a", 0, 5.0f, lower);
    Add("upper.a", 0, -5.0f, upper);
    Add("lower.b", 1, 5.0f, lower);
    Add("upper.b", 1, -5.0f, upper);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"upper.a", "upper.b", "lower.a", "lower.b"}));
}

TEST_F(SortingTest, DisabledGroupNoLongerGroups) {
    GameObject* figure = Group("figure", 10, 0.0f);
    Add("figure.body", -1, 0.0f, figure);
    Add("floor", 0, 0.0f);
    // While enabled, the group's order of 10 would place the body after the floor. Once disabled,
    // the body's own order of -1 counts against the floor's 0 and it draws first.
    figure->GetComponent<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"figure.body", "floor"}));
}

} // namespace
