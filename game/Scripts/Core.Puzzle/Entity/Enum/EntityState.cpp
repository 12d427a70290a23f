/*
 * Turns an entity's state into a fixed name.
 */
#include "game/Scripts/Core.Puzzle/Entity/Enum/EntityState.h"

namespace Tovrin::Core::Puzzle::Entity::Enum {

std::string_view ToString(EntityState state) {
    switch (state) {
    case EntityState::Broken:
        return "Broken";
    case EntityState::Default:
        return "Default";
    case EntityState::Activated:
        return "Activated";
    }
    // Reached when a number cast to the enum matches no case, such as 2.
    return "Unknown";
}

} // namespace Tovrin::Core::Puzzle::Entity::Enum
