#pragma once

#include <cstdint>

namespace Tovrin::Core::Puzzle::Playback::Configs {

/// Sorting orders of the puzzle's views and board decorations; a larger value draws on top.
enum class EntitySortingOrder : std::int32_t {
    Floor = -10,       // floor tiles, and whatever has fallen into a hole
    FloorSurface = -9, // things lying on the floor
    ActorBroken = -5,  // a broken block that did not fall
    Actor = 0,         // standing actors
};

} // namespace Tovrin::Core::Puzzle::Playback::Configs
