#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/skeletal/SkeletonComponent.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::EventHandler {

/// Hears the named events of one figure's animations while enabled and hands each to `OnSkeletalEvent`.
class SkeletalEventHandlerBase : public Engine::Behaviour {
public:
    Engine::Ref<Skeletal::SkeletonComponent> animator;

    virtual void OnSkeletalEvent(Skeletal::TrackEntry& entry, const Skeletal::Event& e) = 0;

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription eventSub_;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::EventHandler
