#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Subscription.h"
#include "platform/skeletal/SkeletalTestData.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "support/HeadlessWorld.h"

namespace Brasko::Skeletal::Testing {

/// A world with the example figure on an inactive object, so that helpers can be added and set up before
/// they wake; Wake() activates it.
struct SkeletalFixture {
    explicit SkeletalFixture(float step = 1.0f / 64.0f) : world(WithStep(step)) {
        figure->SetActive(false);
        anim = figure->AddComponent<::Skeletal::SkeletonComponent>();
        anim->fields.skeletonData = data;
    }

    static Engine::Testing::HeadlessWorld::Options WithStep(float step) {
        Engine::Testing::HeadlessWorld::Options options;
        options.step = step;
        return options;
    }
    void Wake() { figure->SetActive(true); }
    ::Skeletal::AnimationState& State() { return *anim->GetAnimationState(); }
    /// Records the starts of the figure's state as "<track>:<animation>".
    void RecordStarts() {
        subs.push_back(State().AddStartListener(*figure, [this](::Skeletal::TrackEntry& e) {
            starts.push_back(std::to_string(e.TrackIndex()) + ":" + e.AnimationName());
        }));
    }

    Engine::Testing::HeadlessWorld world;
    const ::Skeletal::SkeletonData* data = ::Skeletal::Testing::LoadExample();
    Engine::GameObject* figure = Engine::GameObject::Create("Figure");
    ::Skeletal::SkeletonComponent* anim = nullptr;
    std::vector<std::string> starts;
    std::vector<Engine::Subscription> subs;
};

} // namespace Brasko::Skeletal::Testing
