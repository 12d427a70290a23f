/*
 * Pins down three small rules of asset types with no scene behind them: how a set of cat flags
 * splits into single flags, when two furniture pieces count as the same, and how long a cartoon
 * is. The objects are built by hand in each test and asked directly.
 */
#include <gtest/gtest.h>

#include "game/Scripts/Core.DuredeHouse/CatFSM/Utility/CatFlagUtility.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Module.Cartoon/Architecture/SO_Cartoon.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"

// The asset types a level refers to: the story assets and the house's identity types.
namespace {

using Tovrin::Core::DuredeHouse::CatFSM::Architecture::CatFlag;
using Tovrin::Core::DuredeHouse::CatFSM::Utility::CatFlagUtility;
using Tovrin::Core::DuredeHouse::Craft::Scriptable::SO_FurnitureData;
using Tovrin::Module::Cartoon::Architecture::CartoonType;
using Tovrin::Module::Cartoon::Architecture::SO_Cartoon;
using Tovrin::Module::Dialogue::Architecture::DialogueSO;

// The order comes from the bits, not from how the set was written: Ash | Daisy still lists Daisy
// first.
TEST(CatFlagUtility, ListsSingleCatsInBitOrder) {
    EXPECT_EQ(CatFlagUtility::ToList(CatFlag::Ash | CatFlag::Daisy),
              (std::vector<CatFlag>{CatFlag::Daisy, CatFlag::Ash}));
    EXPECT_EQ(CatFlagUtility::ToList(CatFlag::All),
              (std::vector<CatFlag>{CatFlag::Nabi, CatFlag::Daisy, CatFlag::Alex, CatFlag::Sandy,
                                    CatFlag::Sunny, CatFlag::Ash, CatFlag::Ember}));
    EXPECT_TRUE(CatFlagUtility::ToList(CatFlag::None).empty());
}

// The name keys differ while both hashes are 12, so the hash alone decides; a change to 13 is
// enough to part them.
TEST(SO_FurnitureData, SamePieceIsEqualHash) {
    SO_FurnitureData a, b;
    a.SetHash(12);
    a.SetNameKey("sofa");
    b.SetHash(12);
    b.SetNameKey("other");
    EXPECT_TRUE(a.IsSame(&b));
    EXPECT_FALSE(a.IsSame(nullptr));
    b.SetHash(13);
    EXPECT_FALSE(a.IsSame(&b));
}

// An epilogue counts one more than its script entries, 5 + 1 = 6, while the other two types give
// the plain size of their list. Earlier lists stay filled, so the final 4 also shows that the
// current type picks what is counted.
TEST(SO_Cartoon, MaxLenghtCountsTheCutsOfEachType) {
    DialogueSO epilogue;
    epilogue.Initialize("s", "l", "q",
                        std::vector<Tovrin::Module::Dialogue::Architecture::Data::ScriptData>(5));
    SO_Cartoon cartoon;
    cartoon.cartoonType = CartoonType::Epilogue;
    cartoon.epilogueDialogue = &epilogue;
    EXPECT_EQ(cartoon.MaxLenght(), 6);
    cartoon.cartoonType = CartoonType::NarrationOnly;
    cartoon.narrationOnlyKeys = {"a", "b", "c"};
    EXPECT_EQ(cartoon.MaxLenght(), 3);
    cartoon.cartoonType = CartoonType::CutAnim;
    cartoon.cutGroups.resize(4);
    EXPECT_EQ(cartoon.MaxLenght(), 4);
}

} // namespace
