#pragma once

#include <vector>

#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFlag.h"

namespace Tovrin::Core::DuredeHouse::CatFSM::Utility {

class CatFlagUtility {
public:
    CatFlagUtility() = delete;

    /// The single cats of a set, in ascending bit order (Nabi first); All gives all seven.
    static std::vector<Architecture::CatFlag> ToList(Architecture::CatFlag catFlag);
};

} // namespace Tovrin::Core::DuredeHouse::CatFSM::Utility
