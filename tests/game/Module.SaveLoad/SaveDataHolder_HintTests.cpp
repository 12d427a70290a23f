/*
 * Checks how the hint holder gains and spends energy and what a hint costs for a level. The
 * fixture prices a half hint at 5 and a full one at 20, and records each energy event the holder
 * raises. Tests write data.hintEnergy directly, which raises no event, then call the holder and
 * compare the energy, the hints stored by level name and the recorded events.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "HolderTestWorld.h"

namespace {

using namespace HolderTesting;
using Tovrin::Module::SaveLoad::Architecture::HintType;

class HintHolderTest : public ::testing::Test {
protected:
    HintHolderTest() {
        h = w.LoneHolder<SaveDataHolder_Hint>();
        h->hintPrice.Set(HintType::Half, 5);
        h->hintPrice.Set(HintType::Full, 20);
        h->hintRatio.Set(HintType::Half, 0.5f);
        h->hintRatio.Set(HintType::Full, 1.0f);
        recording = h->onHintEnergyChanged.Add([this](int energy) { events.push_back(energy); });
        level = w.Level("Level_04");
    }

    HolderTestWorld w;
    SaveDataHolder_Hint* h = nullptr;
    const SO_LevelData* level = nullptr;
    std::vector<int> events;
    // Declared after events, so it is destroyed before the vector its callback writes to.
    Engine::Subscription recording;
};

TEST_F(HintHolderTest, AddedEnergyIsClampedAndOnlyAChangeRaisesTheEvent) {
    struct Case {
        int before;
        int amount;
        int after;
        bool raised;
    };
    const std::vector<Case> cases = {
        {30, 5, 35, true},
        {99998, 5, 99999, true},
        {99999, 5, 99999, false},
        {30, 0, 30, false},
        {30, -3, 30, false},
        // The sum is taken in 64 bits: a huge amount saturates instead of wrapping round.
        {99990, INT_MAX, 99999, true},
        {1, INT_MAX, 99999, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.amount));
        // A new holder for each row keeps the dirty flag of one case out of the next.
        auto* hint = w.LoneHolder<SaveDataHolder_Hint>();
        std::vector<int> seen;
        auto seeing = hint->onHintEnergyChanged.Add([&](int e) { seen.push_back(e); });
        hint->data.hintEnergy = c.before;
        // 99998 + 5 is cut to 99999, which still differs from the start, so one event follows;
        // from 99999 the same call ends where it began and stays silent.
        hint->AddHintEnergy(c.amount);
        EXPECT_EQ(hint->HintEnergy(), c.after);
        EXPECT_EQ(seen, c.raised ? std::vector<int>{c.after} : std::vector<int>{});
        EXPECT_EQ(hint->IsDirty(), c.raised);
    }
}

TEST_F(HintHolderTest, BuyingHintsChargesOnceAndAFullHintCoversTheHalf) {
    h->data.hintEnergy = 10;
    // The full hint costs 20 and only 10 is there, so the purchase is refused and nothing is
    // taken.
    EXPECT_FALSE(h->UseHint(level, HintType::Full));
    EXPECT_TRUE(events.empty());

    EXPECT_TRUE(h->UseHint(level, HintType::Half));
    EXPECT_EQ(h->HintEnergy(), 5);
    EXPECT_EQ(events, std::vector<int>{5});
    EXPECT_EQ(h->data.hintDict.At("Level_04"), HintType::Half);

    EXPECT_TRUE(h->UseHint(level, HintType::Half)) << "a bought hint is free again";
    EXPECT_EQ(h->HintEnergy(), 5);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(h->GetHintPrice(level, HintType::Full), 20) << "no discount for the half hint bought before";

    // 40 - 20 leaves 20. The Full entry replaces Half under the same level name, and from then on
    // the half hint costs 0.
    h->data.hintEnergy = 40;
    EXPECT_TRUE(h->UseHint(level, HintType::Full));
    EXPECT_EQ(h->HintEnergy(), 20);
    EXPECT_EQ(h->GetHintPrice(level, HintType::Half), 0);
    EXPECT_EQ(h->data.hintDict.At("Level_04"), HintType::Full);
}

TEST_F(HintHolderTest, NoLevelOrAMissingPriceMeansNoHint) {
    // The energy is at its cap, so a refusal below cannot come from having too little.
    h->data.hintEnergy = 99999;
    EXPECT_FALSE(h->UseHint(nullptr, HintType::Half));
    h->hintPrice.Remove(HintType::Full);

    // A missing price reads as more than the cap, so no reachable energy can pay it.
    EXPECT_GT(h->GetHintPrice(level, HintType::Full), SaveDataHolder_Hint::MaxHintEnergy);
    EXPECT_FALSE(h->UseHint(level, HintType::Full));
    EXPECT_EQ(h->HintEnergy(), 99999);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(w.world.Logged(Engine::LogLevel::Warning, "hintPrice has no entry"));
}

TEST_F(HintHolderTest, ReadsItsPricesAndRatiosFromSceneData) {
    auto* hint = w.LoneHolder<SaveDataHolder_Hint>();
    Engine::FromJson(
        *hint, Engine::Json::parse(R"({"fileName": "Hint", "fileNameHash": "h.sav", "enableEncryption": false,
                                             "hintPrice": {"1": 5, "2": 20}, "hintRatio": {"1": 0.5, "2": 1.0}})"),
        "Scenes/Test");
    EXPECT_EQ(hint->hintPrice.At(HintType::Full), 20);
    EXPECT_FLOAT_EQ(hint->HintRatio().At(HintType::Half), 0.5f);
}

} // namespace
