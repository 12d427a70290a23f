#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/skeletal/SkeletonComponent.h"

namespace Brasko::Skeletal {

/// Ends a one-shot effect when its animation completes: deactivates or destroys its object.
class SkeletalSimpleEffect : public Engine::Behaviour {
public:
    enum class EndMode : std::int32_t { Loop = 0, Disable = 1, Destroy = 2 };

    Engine::Ref<::Skeletal::SkeletonComponent> skeletonAnim;
    EndMode endMode = EndMode::Loop;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;

private:
    void OnComplete();

    // Bound to this component and kept for its lifetime: a completion after it is gone calls nothing.
    Engine::Subscription onComplete_;
};

} // namespace Brasko::Skeletal
