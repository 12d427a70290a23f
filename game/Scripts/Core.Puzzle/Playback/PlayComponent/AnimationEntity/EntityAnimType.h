/*
 * Names the moments that IEntityAnimListener::Broadcast passes to its listeners, each with a fixed
 * number.
 */
#pragma once

#include <cstdint>

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity {

enum class EntityAnimType : std::int32_t {
    Initialize = 0,
    OnReachGoal = 1,
    FailureReturn = 2,
    SuccessReturn = 3,
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity
