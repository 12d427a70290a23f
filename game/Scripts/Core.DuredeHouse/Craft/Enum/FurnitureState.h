#pragma once

namespace Tovrin::Core::DuredeHouse::Craft::Enum {

/// A piece's progress, stored as its number: earned from a level, crafted, then placed or not.
enum class FurnitureState : int {
    NotEarned = 0,
    NotCrafted = 1,
    NotPlaced = 2,
    Placed = 3,
};

} // namespace Tovrin::Core::DuredeHouse::Craft::Enum
