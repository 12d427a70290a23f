/*
 * Checks that setting one coordinate of a transform, in world space by default or in local space
 * when the flag is true, leaves the other two alone. The child sits under an offset parent, so
 * writing to the wrong space would show.
 */
#include <gtest/gtest.h>

#include "framework/Runtime/Extensions/TransformExtension.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/HeadlessWorld.h"

using Brasko::Extensions::TransformExtension;
using Engine::Vector3;

TEST(TransformExtension, SetsOneWorldOrLocalComponentAndKeepsTheOthers) {
    Engine::Testing::HeadlessWorld world;
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({10, 20, 30});
    Engine::GameObject* child = Engine::GameObject::Create("Child", parent);
    Engine::Transform* t = child->GetTransform();
    t->SetLocalPosition({1, 2, 3});

    EXPECT_EQ(TransformExtension::SetX(t, 5), t);
    EXPECT_EQ(t->Position(), (Vector3{5, 22, 33}));
    // World x 5 under a parent at x 10 is local x -5.
    EXPECT_EQ(t->LocalPosition(), (Vector3{-5, 2, 3}));

    TransformExtension::SetY(t, 7, true);
    EXPECT_EQ(t->LocalPosition(), (Vector3{-5, 7, 3}));
    EXPECT_EQ(t->Position(), (Vector3{5, 27, 33}));

    TransformExtension::SetZ(TransformExtension::SetZ(t, 0), 1, true);
    EXPECT_EQ(t->LocalPosition(), (Vector3{-5, 7, 1}));
}
