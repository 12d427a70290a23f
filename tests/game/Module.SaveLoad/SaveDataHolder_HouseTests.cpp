/*
 * Checks which cats and furniture the house holder stores and which achievements it reports on the
 * way. Cats are earned through bit flags and furniture moves through states stored by key, while
 * the fake services collect the reported ids in order. A piece has to be earned before it can be
 * crafted, and crafted before it can be placed, so the tests make their calls in that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HolderTestWorld.h"

namespace {

using namespace HolderTesting;
using Tovrin::Core::DuredeHouse::CatFSM::Architecture::CatFlag;
using Tovrin::Core::DuredeHouse::Craft::Enum::FurnitureState;
using Tovrin::Core::DuredeHouse::Craft::Scriptable::SO_FurnitureData;

class HouseHolderTest : public ::testing::Test {
protected:
    HouseHolderTest() {
        h = w.LoneHolder<SaveDataHolder_House>();
        h->achv_catDaisy = w.Achievement("CAT_DAISY");
        h->achv_catAll = w.Achievement("CAT_ALL");
        h->achv_furnitureFirst = w.Achievement("FURNITURE_FIRST");
        h->achv_furnitureAll = w.Achievement("FURNITURE_ALL");
        // Only Sofa and Lamp have to be crafted for FURNITURE_ALL, as Wall_Default is built in.
        h->allFurniture = {Piece("Sofa", false), Piece("Wall_Default", true), Piece("Lamp", false)};
    }
    // The vector owns the pieces and the holder gets plain pointers. Each piece has its own
    // allocation, so those pointers stay valid when the vector grows.
    const SO_FurnitureData* Piece(const std::string& key, bool builtIn) {
        auto p = std::make_unique<SO_FurnitureData>();
        p->SetNameKey(key);
        p->SetIsBuiltIn(builtIn);
        pieces.push_back(std::move(p));
        return pieces.back().get();
    }
    // Refills the one member list at each call, so a reference kept from an earlier call shows the
    // newer ids too.
    std::vector<std::string>& Reports() {
        ids = w.services->ReportedIds();
        return ids;
    }

    HolderTestWorld w;
    SaveDataHolder_House* h = nullptr;
    std::vector<std::unique_ptr<SO_FurnitureData>> pieces;
    std::vector<std::string> ids;
};

TEST_F(HouseHolderTest, IsCatEarnedNeedsEveryCatOfTheSet) {
    h->EarnCat(CatFlag::Daisy);
    struct Case {
        CatFlag cats;
        bool earned;
    };
    // Only Daisy is earned here. The empty set asks for nothing and so passes, while Daisy with
    // Alex fails because one of the two is missing.
    const std::vector<Case> cases = {
        {CatFlag::None, true},  {CatFlag::Daisy, true}, {CatFlag::Daisy | CatFlag::Alex, false},
        {CatFlag::Nabi, false}, {CatFlag::All, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(h->IsCatEarned(c.cats), c.earned) << static_cast<int>(c.cats);
}

TEST_F(HouseHolderTest, EarningCatsReportsDaisyOnceAndAllCatsAtTheSeventh) {
    h->EarnCat(CatFlag::Daisy);
    h->EarnCat(CatFlag::Daisy);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"CAT_DAISY"}));
    EXPECT_TRUE(h->IsDirty());

    // One call may earn several cats: these five and Daisy make six, one short of the full set.
    h->EarnCat(CatFlag::Nabi | CatFlag::Alex | CatFlag::Sandy | CatFlag::Sunny | CatFlag::Ash);
    EXPECT_EQ(Reports().size(), 1u) << "six cats earned: no all-cats report yet";

    h->EarnCat(CatFlag::Ember);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"CAT_DAISY", "CAT_ALL"}));
    EXPECT_TRUE(h->IsCatEarned(CatFlag::All));
    // Combined flags are split into one entry for each cat; a single entry for the whole mask
    // would give a lower count.
    EXPECT_EQ(h->data.progressDict.Count(), 7u);
}

TEST_F(HouseHolderTest, FurnitureMovesOnlyAlongItsStates) {
    using S = FurnitureState;
    struct Case {
        const char* name;
        // No value means the piece has no entry at all, which is a different start from a stored
        // NotEarned.
        std::optional<S> before;
        void (*act)(SaveDataHolder_House&);
        std::optional<S> after;
        bool dirty;
    };
    const std::vector<Case> cases = {
        {"earn, never earned", std::nullopt, [](auto& x) { x.EarnFurniture("Sofa"); }, S::NotCrafted, true},
        {"earn, stored as not earned", S::NotEarned, [](auto& x) { x.EarnFurniture("Sofa"); }, S::NotCrafted,
         true},
        {"earn, already crafted", S::NotPlaced, [](auto& x) { x.EarnFurniture("Sofa"); }, S::NotPlaced,
         false},
        {"craft, not crafted", S::NotCrafted, [](auto& x) { x.CraftFurniture("Sofa"); }, S::NotPlaced, true},
        {"craft, not earned", S::NotEarned, [](auto& x) { x.CraftFurniture("Sofa"); }, S::NotEarned, false},
        {"craft, never earned", std::nullopt, [](auto& x) { x.CraftFurniture("Sofa"); }, std::nullopt, false},
        {"place", S::NotPlaced, [](auto& x) { x.ToggleFurnitureState("Sofa", S::Placed); }, S::Placed, true},
        {"remove", S::Placed, [](auto& x) { x.ToggleFurnitureState("Sofa", S::NotPlaced); }, S::NotPlaced,
         true},
        {"place again", S::Placed, [](auto& x) { x.ToggleFurnitureState("Sofa", S::Placed); }, S::Placed,
         false},
        {"toggle to not crafted", S::Placed, [](auto& x) { x.ToggleFurnitureState("Sofa", S::NotCrafted); },
         S::Placed, false},
        {"toggle to not earned", S::NotPlaced, [](auto& x) { x.ToggleFurnitureState("Sofa", S::NotEarned); },
         S::NotPlaced, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* house = w.LoneHolder<SaveDataHolder_House>();
        if (c.before)
            house->data.furnitureDict["Sofa"] = *c.before;
        c.act(*house);
        // A refused craft must not create an entry: "craft, never earned" still reads as no value
        // afterwards.
        EXPECT_EQ(house->GetFurnitureState("Sofa"), c.after);
        EXPECT_EQ(house->IsDirty(), c.dirty);
    }
}

TEST_F(HouseHolderTest, EveryCraftReportsTheFirstAndTheLastOneAllButBuiltInPieces) {
    h->EarnFurniture("Sofa");
    h->EarnFurniture("Lamp");
    // Lamp is earned but not crafted yet, so the full set is not reported here.
    h->CraftFurniture("Sofa");
    EXPECT_EQ(Reports(), (std::vector<std::string>{"FURNITURE_FIRST"}));

    // A placed piece still counts as crafted; the built-in wall has no entry and is not needed.
    h->ToggleFurnitureState("Sofa", FurnitureState::Placed);
    // FURNITURE_FIRST is sent at each successful craft, not just the first one, and comes before
    // FURNITURE_ALL.
    h->CraftFurniture("Lamp");
    EXPECT_EQ(Reports(), (std::vector<std::string>{"FURNITURE_FIRST", "FURNITURE_FIRST", "FURNITURE_ALL"}));

    h->CraftFurniture("Lamp");
    EXPECT_EQ(Reports().size(), 3u) << "crafting a crafted piece does nothing";
}

// Two pieces are crafted, as many as the list needs, but Lamp is not among them. Completion
// therefore goes by the listed keys and not by a count, while Chair still reports FURNITURE_FIRST.
TEST_F(HouseHolderTest, APieceOutsideTheListDoesNotCompleteIt) {
    h->EarnFurniture("Sofa");
    h->CraftFurniture("Sofa");
    h->EarnFurniture("Chair");
    h->CraftFurniture("Chair");
    EXPECT_EQ(Reports(), (std::vector<std::string>{"FURNITURE_FIRST", "FURNITURE_FIRST"}));
}

} // namespace
