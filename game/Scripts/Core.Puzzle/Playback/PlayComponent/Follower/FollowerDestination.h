#pragma once

#include "platform/engine/Math/Vector2Int.h"
#include "platform/tween/Ease.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower {

/// One cell the player reached and how the move there went; every follower it is handed to shares it.
class FollowerDestination {
public:
    Engine::Vector2Int coord{0, 0};
    float duration = 0.0f;
    ::Tween::Ease ease = ::Tween::Ease::Linear;

    FollowerDestination() = default;
    FollowerDestination(Engine::Vector2Int c, float d, ::Tween::Ease e) : coord(c), duration(d), ease(e) {}
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower
