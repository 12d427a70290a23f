#pragma once

#include "game/Scripts/Core.Puzzle/Entity/Data/EntityData.h"
#include "game/Scripts/Core.Puzzle/Entity/Enum/ActionResultType.h"

namespace Tovrin::Core::Puzzle::Entity::Data {

/// The result of one turn: what happened and the actor that stood in the player's way. `pushedActor`
/// points into the board the turn was played on and stays valid as long as that board lives unreplaced.
struct ActionResult {
    Enum::ActionResultType type = Enum::ActionResultType::Failure;
    const EntityData* pushedActor = nullptr;

    constexpr ActionResult() = default;
    constexpr ActionResult(Enum::ActionResultType type_, const EntityData* pushedActor_)
        : type(type_), pushedActor(pushedActor_) {}

    /// (Failure, none).
    static constexpr ActionResult Failed() { return {}; }
};

} // namespace Tovrin::Core::Puzzle::Entity::Data
