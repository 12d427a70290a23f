#pragma once

#include <string>
#include <string_view>

#include "game/Scripts/Core.Puzzle/Entity/Enum/EntityState.h"
#include "platform/engine/Math/Vector2Int.h"

namespace Tovrin::Core::Puzzle::Entity::Data {

/// One entity of a board: which kind it is (through `logicHash`), its id on the board, and the few values
/// the rules change. Plain data: the kinds hold the behaviour and the views the looks.
class EntityData {
public:
    int logicHash = -1; // the Hash of the entity's kind asset; -1 = no entity
    int guid = -1;      // unique within one board; -1 = none
    Enum::EntityState state = Enum::EntityState::Default;
    Engine::Vector2Int coord{0, 0};
    bool isFallen = false;    // dropped into a hole (and now fills it), or a wreck that dropped out of sight
    bool isConnected = false; // last answer of the charge-connectivity search

    EntityData() = default;
    /// Copies all six fields, logicHash and guid included; a null source gives the defaults.
    explicit EntityData(const EntityData* other);
    EntityData(const EntityData&) = default;
    EntityData& operator=(const EntityData&) = default;

    bool IsEnabled() const { return static_cast<int>(state) >= 0; }
    bool IsNull() const { return logicHash == -1; }
    /// Same kind, state, cell and flags; the id is not compared.
    bool IsSameWith(const EntityData& other) const;

    /// "Entity(logicHash: 3, guid: 104, state: Default, coord: (2, 5))".
    std::string ToString() const;
    /// Compact JSON with the keys in field order and the state as its number.
    std::string ToJson() const;
    /// Parses the JSON form: missing keys keep their defaults, unknown members are ignored; malformed text
    /// or a value of the wrong type throws std::invalid_argument.
    static EntityData FromJson(std::string_view json);
};

} // namespace Tovrin::Core::Puzzle::Entity::Data
