/*
 * Checks that a pool filled from the children of its own object hands out the component of the
 * first inactive child, once with a test component and once with RectTransform. The tests put
 * components on the children, call Reset to collect them into objects, then ask GetDisabled. A
 * child lacking the component, or a pool with no entries, must end in std::logic_error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/Runtime/Utility/Pooling/Base/SimplePoolT.h"
#include "framework/Runtime/Utility/Pooling/SimplePool_RectTransform.h"
#include "platform/engine/GameObject.h"
#include "support/HeadlessWorld.h"

namespace {

struct Marker : Engine::Behaviour {};
struct MarkerPool : Brasko::Utility::Pooling::Base::SimplePoolT<Marker> {};

// Members initialise in declaration order: the world must exist before any object, and root before
// the pool and the children. First is created before second, which fixes their order in objects.
struct TypedPoolFixture : ::testing::Test {
    Engine::Testing::HeadlessWorld world;
    Engine::GameObject* root = Engine::GameObject::Create("Pool");
    MarkerPool* pool = root->AddComponent<MarkerPool>();
    Engine::GameObject* first = Engine::GameObject::Create("First", root);
    Engine::GameObject* second = Engine::GameObject::Create("Second", root);
};

} // namespace

TEST_F(TypedPoolFixture, HandsOutTheComponentOfTheFirstInactiveObject) {
    Marker* m1 = first->AddComponent<Marker>();
    first->AddComponent<Marker>(); // only the first T of a child is pooled
    Marker* m2 = second->AddComponent<Marker>();
    pool->Reset();
    ASSERT_EQ(pool->objects.size(), 2u);
    EXPECT_EQ(pool->objects[0].Get(), m1);
    EXPECT_EQ(pool->objects[1].Get(), m2);

    // Nothing here deactivates first, yet m1 is expected now and again once second is back in use:
    // with both objects active the answer is the first entry.
    EXPECT_EQ(pool->GetDisabled(), m1);
    second->SetActive(false);
    EXPECT_EQ(pool->GetDisabled(), m2);
    // A disabled component on an active object is still in use.
    second->SetActive(true);
    m2->SetEnabled(false);
    EXPECT_EQ(pool->GetDisabled(), m1);
}

TEST_F(TypedPoolFixture, AChildWithoutTheComponentBreaksTheHandOut) {
    second->AddComponent<Marker>();
    pool->Reset();
    ASSERT_EQ(pool->objects.size(), 2u);
    // The child without a Marker still takes a slot, as an empty reference, so the size stays 2.
    EXPECT_FALSE(pool->objects[0]);
    EXPECT_THROW(pool->GetDisabled(), std::logic_error);
}

TEST_F(TypedPoolFixture, AnEmptyPoolThrows) {
    EXPECT_THROW(pool->GetDisabled(), std::logic_error);
}

TEST(SimplePool_RectTransform, PoolsTheRectTransformsOfInterfaceChildren) {
    Engine::Testing::HeadlessWorld world;
    Engine::GameObject* root = Engine::GameObject::Create("Slots");
    auto* pool = root->AddComponent<Brasko::Utility::Pooling::SimplePool_RectTransform>();
    Engine::GameObject* slot = Engine::GameObject::Create("Slot", root);
    auto* rect = slot->AddComponent<Engine::UI::RectTransform>();
    pool->Reset();
    ASSERT_EQ(pool->objects.size(), 1u);
    EXPECT_EQ(pool->GetDisabled(), rect);
}
