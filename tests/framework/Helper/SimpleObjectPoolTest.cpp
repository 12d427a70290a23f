/*
 * Checks a pool that lists the direct children of its object and hands out one that is not in use.
 * Reset fills the list and has to run before GetDisabled, which then searches it without changing
 * anything. Each test starts with three active children.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/Runtime/Helper/SimpleObjectPool.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "support/HeadlessWorld.h"

using Brasko::Helper::SimpleObjectPool;

namespace {

struct PoolFixture : ::testing::Test {
    Engine::Testing::HeadlessWorld world;
    Engine::GameObject* root = Engine::GameObject::Create("Pool");
    SimpleObjectPool* pool = root->AddComponent<SimpleObjectPool>();
    Engine::GameObject* a = Engine::GameObject::Create("A", root);
    Engine::GameObject* b = Engine::GameObject::Create("B", root);
    Engine::GameObject* c = Engine::GameObject::Create("C", root);
};

} // namespace

TEST_F(PoolFixture, ResetListsTheDirectChildrenInChildOrder) {
    // A deeper descendant, which the list must leave out.
    Engine::GameObject::Create("Grandchild", a);
    pool->Reset();
    ASSERT_EQ(pool->objects.size(), 3u);
    EXPECT_EQ(pool->objects[0].Get(), a);
    EXPECT_EQ(pool->objects[1].Get(), b);
    EXPECT_EQ(pool->objects[2].Get(), c);
}

TEST_F(PoolFixture, GetDisabledGivesTheFirstInactiveElseTheFirstAndChangesNothing) {
    pool->Reset();
    EXPECT_EQ(pool->GetDisabled(), a); // all active: the first, although in use
    EXPECT_EQ(pool->GetDisabled(), a);

    // Disabled in reverse order, so the result shows that list order decides.
    c->SetActive(false);
    b->SetActive(false);
    EXPECT_EQ(pool->GetDisabled(), b);
    EXPECT_FALSE(b->ActiveSelf()); // the caller activates what it gets

    // Only the object's own flag counts: an active child of an inactive parent is not free.
    root->SetActive(false);
    b->SetActive(true);
    c->SetActive(true);
    // With b and c switched on again no child's own flag is off, so the fallback returns the
    // first.
    EXPECT_EQ(pool->GetDisabled(), a);
}

TEST_F(PoolFixture, BrokenSetupsThrowNamingThePool) {
    EXPECT_THROW(pool->GetDisabled(), std::logic_error); // never filled
    pool->Reset();
    a->SetActive(true);
    // The list is not refilled afterwards, so its first entry refers to a destroyed object.
    Engine::DestroyImmediate(a);
    try {
        pool->GetDisabled();
        FAIL() << "a missing object must not be handed out";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Pool"), std::string::npos);
    }
}
