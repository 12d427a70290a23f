/*
 * Checks that a property guarded by its object can still be read and written after the object is
 * destroyed, so tweens left running on it do no harm. Two tweens drive the same position, the
 * object goes away halfway, and the world runs on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/GuardedProperty.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ValueTweens.h"
#include "support/HeadlessWorld.h"
#include "tests/platform/tween/TweenProbe.h"

namespace {

using Engine::Transform;
using Engine::Vector3;
using Engine::Testing::HeadlessWorld;
using TweenTest::FloatProbe;

TEST(GuardedProperty, ATargetDestroyedMidTweenIsNeverTouchedAndItsTweenStopsSilently) {
    HeadlessWorld world;
    FloatProbe p;
    auto* go = Engine::GameObject::Create("Doomed");
    // No tween here passes through negative coordinates, so reading this value can only mean that
    // the guard answered.
    const Vector3 gone{-1, -1, -1};
    auto prop = Tween::Guarded<Vector3>(go->GetTransform(), &Transform::LocalPosition,
                                        &Transform::SetLocalPosition, gone);
    prop.set({2, 0, 0});
    EXPECT_EQ(prop.get(), (Vector3{2, 0, 0}));

    // One tween tied to the object, and one in a sequence that is not, so only the guard keeps it off.
    auto tied = Tween::To(prop.get, prop.set, Vector3{4, 0, 0}, 0.5f).SetTarget(go->GetTransform());
    Tween::Sequence::Create()
        .Append(Tween::To(prop.get, prop.set, Vector3{0, 4, 0}, 0.25f))
        .AppendCallback(p.Record("after"));
    // Both tweens are under way by now; they last 16 and 32 frames.
    world.StepFrames(4);
    Engine::DestroyImmediate(go);
    world.StepFrames(40);

    EXPECT_FALSE(tied.IsActive());
    // The sequence kept its timing after the loss: 0.25 s is 16 frames, counted from time 0 in
    // frame 1.
    EXPECT_EQ(p.log, std::vector<std::string>{"after@17"});
    EXPECT_EQ(prop.get(), gone);
    prop.set({9, 9, 9});
    EXPECT_TRUE(world.Errors().empty());
}

} // namespace
