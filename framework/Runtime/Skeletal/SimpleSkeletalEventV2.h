#pragma once

#include <vector>

#include "framework/Runtime/Skeletal/SimpleSkeletalEvent.h"
#include "platform/skeletal/SkeletonGraphic.h"

namespace Brasko::Skeletal {

/// Relays start, interrupt, end, complete and named-event notifications of a skeleton component's state,
/// or of a skeleton graphic's when there is no component, to callback lists keyed by name.
class SimpleSkeletalEventV2 : public Engine::Behaviour {
public:
    using AnimGroup = SimpleSkeletalEvent::AnimGroup;
    using EventGroup = SimpleSkeletalEvent::EventGroup;

    const ::Skeletal::SkeletonData* dataAsset = nullptr; // authoring reference
    Engine::Ref<::Skeletal::SkeletonComponent> animator;
    Engine::Ref<::Skeletal::SkeletonGraphic> graphic;
    std::vector<AnimGroup> onStart;
    std::vector<AnimGroup> onInterrupt;
    std::vector<AnimGroup> onEnd;
    std::vector<AnimGroup> onComplete;
    std::vector<EventGroup> onEvent;

    /// Fills animator, graphic and dataAsset from the own object where they are empty.
    void Reset();
    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ::Skeletal::AnimationState* AnimState() const;

    // Which state was chosen when the component woke; held through its owner, never as a pointer.
    bool useAnimator_ = false;
    bool useGraphic_ = false;
    std::vector<Engine::Subscription> subscriptions_;
};

} // namespace Brasko::Skeletal
