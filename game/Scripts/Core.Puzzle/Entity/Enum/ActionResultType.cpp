/*
 * Turns a turn's result into a fixed name.
 */
#include "game/Scripts/Core.Puzzle/Entity/Enum/ActionResultType.h"

namespace Tovrin::Core::Puzzle::Entity::Enum {

std::string_view ToString(ActionResultType type) {
    switch (type) {
    case ActionResultType::Failure:
        return "Failure";
    case ActionResultType::Move:
        return "Move";
    case ActionResultType::Interact:
        return "Interact";
    case ActionResultType::Push:
        return "Push";
    }
    // Reached when a number cast to the enum matches no case, such as 5.
    return "Unknown";
}

} // namespace Tovrin::Core::Puzzle::Entity::Enum
