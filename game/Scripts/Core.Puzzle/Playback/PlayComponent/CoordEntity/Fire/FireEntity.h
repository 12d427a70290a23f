#pragma once

#include <string>

#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CoordEntity/_Base/CoordEntityBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/tween/Sequence.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Fire {

/// A fire on the board that goes out with smoke when the player steps onto it; it burns again only when
/// its object is switched off and on.
class FireEntity : public Base::CoordEntityBase {
public:
    static constexpr float ReachDistance = 0.1f;

    Engine::Ref<Skeletal::SkeletonComponent> anim;
    std::string fireOnAnim, fireOffAnim;
    float delay = 0.2f;
    Engine::Ref<Engine::GameObject> smoke;
    const Brasko::Module::Audio::Data::Base::AudioRefBase* sfx = nullptr;
    bool isDone = false;

    void OnPlayerCoordChanged(Engine::Vector2 coord) override;

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ::Tween::Sequence out_;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Fire
