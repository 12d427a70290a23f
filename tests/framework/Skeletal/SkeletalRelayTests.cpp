/*
 * Checks the components that pass a skeleton's animation callbacks on to named groups of
 * listeners, and the player that applies a list of animation groups on waking. Make fills a
 * relay's group list and has each group append its label to one shared list, so a test compares
 * what fired and in which order. The relays and the player are set up on an inactive object and
 * activated, and the tests then drive or inspect the animation states directly, without stepping
 * the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkeletalFixture.h"
#include "framework/Runtime/Skeletal/SimpleSkeletalEvent.h"
#include "framework/Runtime/Skeletal/SimpleSkeletalEventV2.h"
#include "framework/Runtime/Skeletal/SkeletalAnimPlayer.h"

namespace Brasko::Skeletal {
namespace {

struct RelayTest : ::testing::Test, Testing::SkeletalFixture {
    std::vector<std::string> fired;

    /// Gives each group of the list its name and a listener that records `label` (a callback list copied
    /// into place keeps no listeners, so they are added where the groups live).
    template <class Group>
    void Make(std::vector<Group>& groups, std::vector<std::pair<const char*, std::string>> namesAndLabels) {
        groups.resize(namesAndLabels.size());
        for (std::size_t i = 0; i < groups.size(); ++i) {
            groups[i].name = namesAndLabels[i].first;
            // A copy of the label for the listener, which runs long after the argument list is
            // gone.
            std::string label = namesAndLabels[i].second;
            subs.push_back(groups[i].onEvent.AddListener([this, label] { fired.push_back(label); }));
        }
    }
};

TEST_F(RelayTest, FiresEveryGroupOfTheNameInOrder) {
    auto* relay = figure->AddComponent<SimpleSkeletalEvent>();
    relay->animator = anim;
    Make(relay->onStart, {{"wave", "start wave 1"}, {"idle", "start idle"}, {"wave", "start wave 2"}});
    Make(relay->onComplete, {{"wave", "complete wave"}});
    Make(relay->onEnd, {{"wave", "end wave"}});
    // Event names are matched exactly, so the group named Kick must not fire for kick.
    Make(relay->onEvent, {{"kick", "kick 1"}, {"Kick", "wrong case"}, {"kick", "kick 2"}});
    Wake();
    State().SetAnimation(0, "wave", false);
    // One second takes wave to its end, passing the kick event on the way, so both kicks come
    // before the completion.
    State().Update(1.0f);
    State().SetAnimation(0, "idle", false);
    // Moves no time, but gives the state an update in which to finish off wave; its end is
    // therefore logged after the start of idle.
    State().Update(0.0f);
    EXPECT_EQ(fired, (std::vector<std::string>{"start wave 1", "start wave 2", "kick 1", "kick 2",
                                               "complete wave", "start idle", "end wave"}));
}

TEST_F(RelayTest, DisabledOrWithoutAnimatorItStaysQuiet) {
    // Has no animator set although a skeleton sits on the same object, and it stays silent even in
    // the last step, where only the other relay fires.
    auto* unset = figure->AddComponent<SimpleSkeletalEvent>();
    Make(unset->onStart, {{"wave", "unset"}});
    auto* relay = figure->AddComponent<SimpleSkeletalEvent>();
    relay->animator = anim;
    Make(relay->onStart, {{"wave", "relay"}});
    Wake();
    relay->SetEnabled(false);
    State().SetAnimation(0, "wave", false);
    EXPECT_TRUE(fired.empty());
    relay->SetEnabled(true);
    State().SetAnimation(0, "wave", false);
    EXPECT_EQ(fired, (std::vector<std::string>{"relay"}));
}

TEST_F(RelayTest, SecondVersionRelaysInterruptsAndFallsBackToTheGraphic) {
    auto* face = Engine::GameObject::Create("Face");
    face->SetActive(false);
    auto* graphic = face->AddComponent<::Skeletal::SkeletonGraphic>();
    graphic->fields.skeletonData = data;
    auto* relay = face->AddComponent<SimpleSkeletalEventV2>();
    // Called by hand here. It finds the graphic on the relay's own object, which has no skeleton
    // component, and takes the skeleton data from it.
    relay->Reset();
    EXPECT_EQ(relay->graphic.Get(), graphic);
    EXPECT_EQ(relay->dataAsset, data);
    Make(relay->onInterrupt, {{"idle", "interrupt idle"}});
    Make(relay->onStart, {{"wave", "start wave"}});
    face->SetActive(true);
    auto& state = *graphic->GetAnimationState();
    state.SetAnimation(0, "idle", true);
    // Replacing idle raises its interrupt before the start of wave. The start of idle itself
    // leaves no entry, as onStart has no group of that name.
    state.SetAnimation(0, "wave", true);
    EXPECT_EQ(fired, (std::vector<std::string>{"interrupt idle", "start wave"}));
}

TEST_F(RelayTest, AnimPlayerAppliesItsGroupsToComponentAndGraphic) {
    using Architecture::SkeletalAnimMethod;
    auto* graphic = figure->AddComponent<::Skeletal::SkeletonGraphic>();
    graphic->fields.skeletonData = data;
    auto* player = figure->AddComponent<SkeletalAnimPlayer>();
    player->animations = {{SkeletalAnimMethod::Set, 0, "idle", true, 0.0f},
                          {SkeletalAnimMethod::Add, 0, "wave", false, 0.5f},
                          {SkeletalAnimMethod::Set, 1, "", true, 0.0f},
                          {SkeletalAnimMethod::Clear, 2, "turn", true, 0.0f}};
    Wake();
    // The object carries both a component and a graphic, each with its own state, and the one list
    // must reach both. On track 0 the second group queues wave behind idle instead of replacing
    // it.
    for (::Skeletal::AnimationState* state : {anim->GetAnimationState(), graphic->GetAnimationState()}) {
        ASSERT_NE(state->GetCurrent(0), nullptr);
        EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "idle");
        ASSERT_NE(state->GetCurrent(0)->Next(), nullptr);
        EXPECT_EQ(state->GetCurrent(0)->Next()->AnimationName(), "wave");
        EXPECT_EQ(state->GetCurrent(1), nullptr) << "a group without a name is skipped";
        ASSERT_NE(state->GetCurrent(2), nullptr) << "Clear sets like Set";
        EXPECT_EQ(state->GetCurrent(2)->AnimationName(), "turn");
    }
    EXPECT_TRUE(world.Errors().empty());
}

} // namespace
} // namespace Brasko::Skeletal
