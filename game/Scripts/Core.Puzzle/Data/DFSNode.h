#pragma once

#include <memory>
#include <vector>

#include "framework/Runtime/Data/Direction.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/MapData.h"

namespace Tovrin::Core::Puzzle::Data {

/// A node of a solution search tree: the board after `input`, its depth and whether it is cleared. The game
/// creates none at run time; the level tool's searches may.
class DFSNode {
public:
    bool isSuccess = false;
    int stepCount = 0;
    Brasko::Data::Direction input = Brasko::Data::Direction::None;
    Entity::Data::MapData map;
    int mapHash = 0;

    DFSNode* Parent = nullptr;
    std::vector<std::unique_ptr<DFSNode>> Children;

    /// Stores a copy of the board and the identity hash of the stored object.
    void SetMap(const Entity::Data::MapData& source);
    /// Clears every child's subtree, drops the children and detaches this node from its parent.
    void Clear();
};

} // namespace Tovrin::Core::Puzzle::Data
