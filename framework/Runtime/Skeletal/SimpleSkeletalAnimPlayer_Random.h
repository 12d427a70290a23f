#pragma once

#include "framework/Runtime/Helper/Timer.h"
#include "framework/Runtime/Skeletal/SimpleSkeletalAnimPlayer.h"

namespace Brasko::Skeletal {

/// Replays the player's animation at an interval drawn once from timeRange each time it is enabled.
class SimpleSkeletalAnimPlayer_Random : public SimpleSkeletalAnimPlayer {
public:
    Engine::Vector2 timeRange{1.0f, 1.0f}; // seconds
    Helper::Timer timer;

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace Brasko::Skeletal
