#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/Runtime/Data/Direction.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/MapData.h"
#include "game/Scripts/Core.Puzzle/Entity/Enum/ActionResultType.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "game/Scripts/Core.Puzzle/Entity/Utility/BoardText.h"
#include "platform/data/Assets.h"

namespace RulesTest {

using Tovrin::Core::Puzzle::Entity::Data::MapData;
using Tovrin::Core::Puzzle::Entity::Enum::ActionResultType;
using Tovrin::Core::Puzzle::Entity::Logic::SO_EntityLogicHandler;
using Tovrin::Core::Puzzle::Entity::Utility::BoardText;

/// The rule handler the game ships, with its kinds, loaded from content/.
inline const SO_EntityLogicHandler& Handler() {
    static const SO_EntityLogicHandler* handler =
        Engine::Assets::Load<SO_EntityLogicHandler>("Puzzle/EntityLogicHandler");
    return *handler;
}

/// A board whose only cells are one row (y = 3); the other rows have no floor.
inline std::string OneRow(std::string_view row) {
    std::string text;
    for (int y = 6; y >= 0; --y) {
        text += y == 3 ? std::string(row) : std::string("# # # # # # # # # #");
        text += '\n';
    }
    return text;
}

/// Seven rows, top (y = 6) first.
inline std::string Rows(std::initializer_list<std::string_view> rows) {
    std::string text;
    for (std::string_view row : rows) {
        text += row;
        text += '\n';
    }
    return text;
}

inline MapData Parse(std::string_view text) {
    return BoardText::Parse(text, Handler());
}
inline std::string Show(const MapData& map) {
    return BoardText::Format(map, Handler());
}

inline Brasko::Data::Direction DirOf(char c) {
    switch (c) {
    case 'L':
        return Brasko::Data::Direction::Left;
    case 'R':
        return Brasko::Data::Direction::Right;
    case 'U':
        return Brasko::Data::Direction::Up;
    case 'D':
        return Brasko::Data::Direction::Down;
    default:
        return Brasko::Data::Direction::None;
    }
}

struct Played {
    MapData map;
    std::vector<ActionResultType> types;
    std::vector<int> pushed; // guid of the pushed actor per turn, -1 for none
};

/// Plays as a level does: a renumbered copy, the post actions once, then one turn per letter.
inline Played Play(std::string_view board, std::string_view moves) {
    const MapData authored = Parse(board);
    Played out{MapData(authored), {}, {}};
    Handler().InitializeAction(out.map);
    for (char c : moves) {
        const auto result = Handler().StartAction(out.map, DirOf(c));
        out.types.push_back(result.type);
        out.pushed.push_back(result.pushedActor != nullptr ? result.pushedActor->guid : -1);
    }
    return out;
}

} // namespace RulesTest
