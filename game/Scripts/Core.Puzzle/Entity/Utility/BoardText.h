#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/Scripts/Core.Puzzle/Entity/Data/MapData.h"

namespace Tovrin::Core::Puzzle::Entity::Logic {
class SO_EntityLogicHandler;
}

namespace Tovrin::Core::Puzzle::Entity::Utility {

/// A board as 7 lines of text, the top line being y = 6, each line 10 cell tokens separated by one space.
/// A token is a floor character followed by zero or more actor characters, each optionally followed by a
/// state mark ('+' Activated, '*' Broken):
///   floors  '_' floor, 'h' hole, 'i' ice, '#' no floor
///   actors  'P' player, 'G' goal, 'R' rock, 'E' explosive, 'B' breakable, 'C' charge, 'L' lock;
///           'r', 'e', 'b' are a fallen rock, explosive, breakable.
/// Entities are listed in reading order (lines from the top, cells left to right, a cell's actors in token
/// order); each character stands for the handler's first kind of exactly that class ('P' for the first
/// kind flagged as the player). This is how designers and tests write boards by hand.
class BoardText {
public:
    BoardText() = delete;

    /// A malformed board: `line` and `column` are 1-based positions in the text.
    class ParseError : public std::runtime_error {
    public:
        ParseError(int line, int column, const std::string& problem);
        int Line() const { return line_; }
        int Column() const { return column_; }

    private:
        int line_;
        int column_;
    };

    /// Builds the board; ids are numbered as the renumbering copy would. Throws ParseError.
    static Data::MapData Parse(std::string_view text, const Logic::SO_EntityLogicHandler& handler);
    /// The board as text, one line per row ending in '\n'. Only the first floor of a cell is shown; an
    /// entity whose kind has no character shows as '?', and entities outside the board are left out.
    static std::string Format(const Data::MapData& map, const Logic::SO_EntityLogicHandler& handler);
};

} // namespace Tovrin::Core::Puzzle::Entity::Utility
