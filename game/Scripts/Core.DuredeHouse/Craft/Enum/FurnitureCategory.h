#pragma once

namespace Tovrin::Core::DuredeHouse::Craft::Enum {

/// The craft tab of a piece (the value is the tab's index). Furniture and pets are placed one by one; the
/// pieces of a wall, floor or skin category exclude each other.
enum class FurnitureCategory : int {
    Furniture = 0,
    Wall = 1,
    Floor = 2,
    Skin = 3,
    Pet = 4,
};

} // namespace Tovrin::Core::DuredeHouse::Craft::Enum
