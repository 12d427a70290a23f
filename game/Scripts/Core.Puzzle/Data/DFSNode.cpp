/*
 * Copies boards into search-tree nodes and takes subtrees apart recursively.
 */
#include "game/Scripts/Core.Puzzle/Data/DFSNode.h"

#include <cstdint>
#include <functional>

namespace Tovrin::Core::Puzzle::Data {

void DFSNode::SetMap(const Entity::Data::MapData& source) {
    map = source;
    // Hashes the member's address, not its contents, so equal boards need not share a hash.
    mapHash = static_cast<int>(std::hash<const void*>{}(&map));
}

void DFSNode::Clear() {
    for (auto& child : Children) {
        if (child)
            child->Clear();
    }
    Children.clear();
    Children.shrink_to_fit();
    Parent = nullptr;
}

} // namespace Tovrin::Core::Puzzle::Data
