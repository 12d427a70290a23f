#pragma once

#include <string>

#include "game/Scripts/Core.Puzzle/Playback/Effect/EffectType.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/EventHandler/SkeletalEventHandlerBase.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::EventHandler {

/// Puts an effect (a puff of smoke) at its own object's place when the figure's animation fires
/// `moveSmokeEvent`; nothing without an effect handler in the scene.
class SkeletalEventHandler_Effect : public SkeletalEventHandlerBase {
public:
    std::string moveSmokeEvent;
    Effect::EffectType type = Effect::EffectType::MoveSmoke;

    void OnSkeletalEvent(Skeletal::TrackEntry& entry, const Skeletal::Event& e) override;

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::EventHandler
