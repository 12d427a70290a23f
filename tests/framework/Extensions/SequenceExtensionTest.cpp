/*
 * Checks that appending or joining through the extension grows a sequence only when the tween
 * handed in is alive. The tests build tweens on a value held by the fixture, pass them to a
 * sequence and read the outcome from its total duration.
 */
#include <gtest/gtest.h>

#include "framework/Runtime/Extensions/SequenceExtension.h"
#include "platform/tween/ValueTweens.h"
#include "support/HeadlessWorld.h"

using Brasko::Extensions::SequenceExtension;

namespace {

struct SequenceFixture : ::testing::Test {
    Engine::Testing::HeadlessWorld world;
    // The tweens read and write this through the captured fixture pointer, so it must outlive
    // them.
    float value = 0.0f;
    ::Tween::Tween Make(float duration) {
        return ::Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, duration);
    }
};

} // namespace

TEST_F(SequenceFixture, MissingOrDeadTweensLeaveTheSequenceUnchanged) {
    ::Tween::Sequence sequence = ::Tween::Sequence::Create();
    ::Tween::Tween dead = Make(2.0f);
    dead.Kill();
    EXPECT_EQ(&SequenceExtension::SafeAppend(sequence, ::Tween::Tween()), &sequence);
    EXPECT_EQ(&SequenceExtension::SafeJoin(sequence, ::Tween::Tween()), &sequence);
    SequenceExtension::SafeAppend(sequence, dead);
    EXPECT_EQ(sequence.Duration(), 0.0f);
}

TEST_F(SequenceFixture, ExistingTweensAreAppendedOrJoined) {
    ::Tween::Sequence sequence = ::Tween::Sequence::Create();
    SequenceExtension::SafeAppend(sequence, Make(1.0f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    SequenceExtension::SafeJoin(sequence, Make(0.5f)); // runs alongside the first
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
    // An empty join must not move the end, so the next append starts at 1.0 and ends at 1.5.
    SequenceExtension::SafeJoin(sequence, ::Tween::Tween());
    SequenceExtension::SafeAppend(sequence, Make(0.5f));
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
}
