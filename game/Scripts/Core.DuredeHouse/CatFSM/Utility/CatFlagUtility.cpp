/*
 * Splits a set of cat flags into single cats by testing each entry of a fixed table, whose order
 * becomes the order of the result.
 */
#include "game/Scripts/Core.DuredeHouse/CatFSM/Utility/CatFlagUtility.h"

namespace Tovrin::Core::DuredeHouse::CatFSM::Utility {

using Architecture::CatFlag;

std::vector<CatFlag> CatFlagUtility::ToList(CatFlag catFlag) {
    static constexpr CatFlag Cats[] = {CatFlag::Nabi,  CatFlag::Daisy, CatFlag::Alex, CatFlag::Sandy,
                                       CatFlag::Sunny, CatFlag::Ash,   CatFlag::Ember};
    std::vector<CatFlag> cats;
    for (CatFlag cat : Cats) {
        // Flags outside the table are ignored, so a set with none of these cats gives an empty
        // list.
        if ((catFlag & cat) == cat)
            cats.push_back(cat);
    }
    return cats;
}

} // namespace Tovrin::Core::DuredeHouse::CatFSM::Utility
