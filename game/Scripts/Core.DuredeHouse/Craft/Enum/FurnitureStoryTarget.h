#pragma once

namespace Tovrin::Core::DuredeHouse::Craft::Enum {

/// A speaker of a furniture story; the value also indexes the speaker's skin name.
enum class FurnitureStoryTarget : int {
    None = 0,
    Durede = 1,
    Nabi = 2,
    Daisy = 3,
    Alex = 4,
    Sandy = 5,
    Sunny = 6,
    Ash = 7,
    Ember = 8,
};

} // namespace Tovrin::Core::DuredeHouse::Craft::Enum
