#pragma once

#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IAnimator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Skeletal {
class AnimationReferenceAsset;
class AnimationState;
class SkeletonComponent;
} // namespace Skeletal

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Animator {

/// A box a cat hides in: it idles, plays its hide animation when a cat gets in, and idles again.
class Animator_AshBox : public Engine::Behaviour, public IAnimator {
public:
    ::Tween::Sequence StartAnimation() override;
    ::Tween::Sequence EndAnimation() override;
    void CancelAnimation() override;

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Skeletal::SkeletonComponent> animator;
    const Skeletal::AnimationReferenceAsset* idle = nullptr;
    const Skeletal::AnimationReferenceAsset* hide = nullptr;

protected:
    void OnEnable() override;

private:
    // The figure's animation state, asked for each time so that it is never kept past the figure.
    Skeletal::AnimationState* State() const;
    void PlayIdle();

    ::Tween::Sequence _seq;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Animator
