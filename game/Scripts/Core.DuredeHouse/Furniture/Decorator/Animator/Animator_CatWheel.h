#pragma once

#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IAnimator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Skeletal {
class AnimationReferenceAsset;
class AnimationState;
class SkeletonComponent;
} // namespace Skeletal
namespace Brasko::Module::Audio::Data::Base {
class AudioRefBase;
}

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Animator {

/// A wheel a cat runs in: it spins (with the cat's place on a second track) and hums while in use, and
/// spins down before it stops.
class Animator_CatWheel : public Engine::Behaviour, public IAnimator {
public:
    ::Tween::Sequence StartAnimation() override;
    ::Tween::Sequence EndAnimation() override;
    void CancelAnimation() override;

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Skeletal::SkeletonComponent> animator;
    const Skeletal::AnimationReferenceAsset* wheelAnim = nullptr;
    const Skeletal::AnimationReferenceAsset* catPosAnim = nullptr;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* wheelSfx = nullptr;

    /// How long the wheel takes to spin down.
    static constexpr float SpinDownSeconds = 0.8f;

protected:
    void OnDisable() override;

private:
    // The figure's animation state, asked for each time so that it is never kept past the figure.
    Skeletal::AnimationState* State() const;
    void StopSound() const;

    ::Tween::Sequence _seq;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Animator
