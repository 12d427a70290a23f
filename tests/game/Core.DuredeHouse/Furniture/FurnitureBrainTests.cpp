/*
 * Checks how a piece of furniture decides on a cat, carries it through entry, use and exit, and
 * lets go of it early. Pieces and cats come from the shared kit with fake decorators that count
 * their calls, and the world is stepped by hand to land between the timed phases. The random
 * decisions are tested by repeating them many times and comparing the share with the expected
 * chance. Cats and pieces made inside a loop are destroyed by hand, because the world lasts for
 * the whole test.
 */
#include <gtest/gtest.h>

#include "../HouseTestKit.h"

using namespace HouseTest;
using CatFSM::Architecture::CatFeedback;

namespace {

class FurnitureBrainTest : public ::testing::Test {
protected:
    // The seed is fixed so that the counted shares below come out the same on each run.
    void SetUp() override {
        Engine::Random::InitState(6);
        MakeFloor();
    }
    FakeHearts* AddHearts() { return Engine::GameObject::Create("Hearts")->AddComponent<FakeHearts>(); }
    static FakeAnimator* AnimatorOf(FurnitureBrain* b) {
        return b->GetGameObject()->GetComponent<FakeAnimator>();
    }
    static FakeHighlighter* HighlighterOf(FurnitureBrain* b) {
        return b->GetGameObject()->GetComponent<FakeHighlighter>();
    }
    static Engine::Vector3 PivotOf(FurnitureBrain* b, const char* name) {
        return b->GetTransform()->Find(name)->Position();
    }
    // Height is left out, so a cat counts as being at a pivot when x and z agree, whatever its y.
    static float FlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
        return std::hypot(a.x - b.x, a.z - b.z);
    }

    // Declared first, so the world is built before the assets and destroyed after them.
    Engine::Testing::HeadlessWorld world;
    Assets assets;
};

TEST_F(FurnitureBrainTest, HouseEntryChancesFollowLikesAndDislikes) {
    struct Case {
        const char* what;
        CatFlag cat;
        double expected;
    };
    const Case cases[] = {
        {"a cat that likes the piece", CatFlag::Nabi, 0.4},
        {"a neutral cat", CatFlag::Alex, 0.2},
        {"a cat that dislikes it", CatFlag::Daisy, 0.0},
    };
    auto* piece = MakePiece(assets, "Box", {2, 0, 0}, CatFlag::Nabi, CatFlag::Daisy);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* cat = MakeCat(assets, "Cat", c.cat, {0, 0, 0});
        // With 1500 offers at a chance of 0.4 the standard deviation of the share is about 0.013,
        // so the tolerance of 0.04 is roughly three deviations wide.
        constexpr int Offers = 1500;
        int accepted = 0;
        for (int i = 0; i < Offers; ++i) {
            if (piece->TryEnterCat(cat)) {
                ++accepted;
                piece->CatCancel(cat); // free again for the next offer
            }
        }
        EXPECT_NEAR(accepted / double(Offers), c.expected, 0.04);
        Engine::DestroyImmediate(cat->GetGameObject());
    }
    // An occupied piece takes no one, not even a cat that likes it.
    auto* nabi = MakeCat(assets, "Nabi", CatFlag::Nabi, {0, 0, 0});
    // OnCatEnter puts the cat in directly, without the chance that TryEnterCat applies.
    piece->OnCatEnter(nabi);
    ASSERT_EQ(piece->CurrentCat(), nabi);
    auto* other = MakeCat(assets, "Nabi2", CatFlag::Nabi, {0, 0, 0});
    // At the usual 0.4 a run of 50 refusals would practically never happen by luck, so this shows
    // that occupancy is what blocks the cat.
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(piece->TryEnterCat(other));
}

TEST_F(FurnitureBrainTest, EvaluationLikesAlwaysDislikesNeverOthersFourInFive) {
    // Two liked cats are joined in one mask, so the check has to test for a flag within the mask
    // and not for equality with it.
    auto* piece = MakePiece(assets, "Box", {2, 0, 0}, CatFlag::Nabi | CatFlag::Sunny, CatFlag::Ember);
    struct Case {
        CatFlag cat;
        double positiveShare;
    };
    const Case cases[] = {
        {CatFlag::Nabi, 1.0}, {CatFlag::Sunny, 1.0}, {CatFlag::Ember, 0.0}, {CatFlag::Ash, 0.8}};
    for (const auto& c : cases) {
        auto* cat = MakeCat(assets, "Cat", c.cat, {0, 0, 0});
        int positive = 0;
        // The comparison adds 1 for a positive result and 0 otherwise; 0.8 for a neutral cat means
        // about 1600 of the 2000.
        for (int i = 0; i < 2000; ++i)
            positive += piece->EvaluateCat(cat) == CatFeedback::Positive;
        EXPECT_NEAR(positive / 2000.0, c.positiveShare, 0.03) << static_cast<int>(c.cat);
        Engine::DestroyImmediate(cat->GetGameObject());
    }
}

TEST_F(FurnitureBrainTest, LikedUseGivesOneHeartFromTheHeadAndEndsWithThePositiveState) {
    for (bool withHearts : {true, false}) {
        SCOPED_TRACE(withHearts ? "with a heart spawner" : "without one");
        FakeHearts* hearts = withHearts ? AddHearts() : nullptr;
        auto* piece = MakePiece(assets, "Wheel", {2, 0, 1}, CatFlag::Nabi, CatFlag::None);
        auto* cat = MakeCat(assets, "Nabi", CatFlag::Nabi, {-2, 0, 0});
        piece->OnCatEnter(cat);
        EXPECT_EQ(piece->CurrentCat(), cat);
        EXPECT_EQ(cat->CurrentFurniture(), piece);
        // The cat has no state of its own while the piece is in charge of it; it gets one again
        // only when the exit is finished.
        EXPECT_EQ(cat->CurrentState(), nullptr);
        EXPECT_EQ(AnimatorOf(piece)->starts, 1);
        EXPECT_EQ(piece->GetGameObject()->GetComponentInChildren<FakePop>()->pops, 1);
        // The feedback plays, then the use animation loops after it.
        EXPECT_TRUE(Plays(Current(cat, 0), assets.feedbackAnim));
        EXPECT_EQ(cat->currDir, Brasko::Data::Direction::Left);

        // The cat is moved in a later frame, not inside OnCatEnter, so the position can be checked
        // only after stepping.
        world.StepFrames(2);
        EXPECT_LT(FlatDistance(cat->GetTransform()->Position(), PivotOf(piece, "Inside")), 1e-4f);
        world.StepSeconds(0.7); // past the feedback (0.5 s)
        EXPECT_TRUE(Plays(Current(cat, 0), assets.useAnim));
        EXPECT_TRUE(cat->positiveParticle->ActiveSelf());
        if (hearts) {
            ASSERT_EQ(hearts->hearts.size(), 1u);
            EXPECT_LT(Engine::Vector3::Distance(hearts->hearts[0], cat->HeadPos()), 1e-4f);
        }
        // The use lasts 2 s, then the animator winds down (0.5 s) before the cat is put out.
        world.StepSeconds(1.4);
        // About 2.1 s have passed, so the use is over and the animator has been told to end, but
        // the cat still occupies the piece until the 0.5 s wind-down has run out.
        EXPECT_EQ(AnimatorOf(piece)->ends, 1);
        EXPECT_EQ(piece->CurrentCat(), cat);
        world.StepSeconds(0.6);
        // At about 2.7 s the wind-down is over too and the piece is free again, although the cat
        // is still playing its exit feedback.
        EXPECT_EQ(piece->CurrentCat(), nullptr);
        world.StepSeconds(0.6);
        EXPECT_EQ(cat->CurrentState(), &assets.afterLiked);
        EXPECT_EQ(cat->currDir, Brasko::Data::Direction::Right);
        EXPECT_FALSE(cat->negativeParticle->ActiveSelf());
        if (hearts)
            EXPECT_EQ(hearts->hearts.size(), 1u);
        // A spawner left over from the first pass could still receive hearts in the second, which
        // is meant to have none, so everything is removed here.
        Engine::DestroyImmediate(piece->GetGameObject());
        Engine::DestroyImmediate(cat->GetGameObject());
        if (hearts)
            Engine::DestroyImmediate(hearts->GetGameObject());
    }
}

TEST_F(FurnitureBrainTest, DislikedCatIsRefusedAndTheOccupantStays) {
    auto* piece = MakePiece(assets, "Box", {2, 0, 0}, CatFlag::Nabi, CatFlag::Daisy);
    auto* nabi = MakeCat(assets, "Nabi", CatFlag::Nabi, {-2, 0, 0});
    auto* daisy = MakeCat(assets, "Daisy", CatFlag::Daisy, {-2, 0, 1});
    piece->OnCatEnter(nabi);
    world.StepFrames(1);
    // The disliked cat is turned away before the occupant is touched: the newcomer gets the
    // negative feedback and is set at the exit pivot, while Nabi keeps the place.
    piece->OnCatEnter(daisy);
    EXPECT_EQ(piece->CurrentCat(), nabi);
    EXPECT_TRUE(daisy->negativeParticle->ActiveSelf());
    // The refused cat also stays without a state while its feedback plays, and enters the refused
    // state once that is over.
    EXPECT_EQ(daisy->CurrentState(), nullptr);
    world.StepFrames(2);
    EXPECT_LT(FlatDistance(daisy->GetTransform()->Position(), PivotOf(piece, "Exit")), 1e-3f);
    world.StepSeconds(0.6);
    EXPECT_EQ(daisy->CurrentState(), &assets.afterRefused);
    EXPECT_EQ(piece->CurrentCat(), nabi);
}

// A neutral newcomer is judged positive four times in five, and a positive verdict is what puts
// the occupant out. The share of rounds that end with Alex inside therefore matches the 0.8 of
// EvaluateCat.
TEST_F(FurnitureBrainTest, NeutralCatEvictsTheOccupantFourTimesInFive) {
    auto* piece = MakePiece(assets, "Box", {2, 0, 0}, CatFlag::Nabi, CatFlag::None);
    auto* nabi = MakeCat(assets, "Nabi", CatFlag::Nabi, {-2, 0, 0});
    auto* alex = MakeCat(assets, "Alex", CatFlag::Alex, {-2, 0, 1});
    int evictions = 0;
    constexpr int Rounds = 400;
    for (int i = 0; i < Rounds; ++i) {
        // Empties the piece so that each round starts alike; on the first round there is no
        // occupant and null is passed.
        piece->CatCancel(piece->CurrentCat());
        // Nabi is liked and so gets in each time, which leaves Alex's entry as the only random
        // step of the round.
        piece->OnCatEnter(nabi);
        piece->OnCatEnter(alex);
        evictions += piece->CurrentCat() == alex;
    }
    EXPECT_NEAR(evictions / double(Rounds), 0.8, 0.05);
    // The last eviction put Nabi out negatively.
    piece->CatCancel(piece->CurrentCat());
    piece->OnCatEnter(nabi);
    // Repeats until an eviction happens. A try fails with a chance of 0.2, so the loop ends after
    // a few turns.
    while (piece->CurrentCat() != alex)
        piece->OnCatEnter(alex);
    EXPECT_TRUE(nabi->negativeParticle->ActiveSelf());
    world.StepSeconds(0.6);
    EXPECT_EQ(nabi->CurrentState(), &assets.afterRefused);
}

TEST_F(FurnitureBrainTest, GrabbingOrUnplacingEndsTheUseWithoutAHeart) {
    struct Case {
        const char* what;
        bool unplace;
        bool duringEnd; // after the use time, while the animator winds down
    };
    const Case cases[] = {
        {"grabbed during the entry", false, false},
        {"unplaced during the entry", true, false},
        {"grabbed while the piece winds down", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* hearts = AddHearts();
        auto* piece = MakePiece(assets, "Box", {2, 0, 0}, CatFlag::Nabi, CatFlag::None);
        auto* cat = MakeCat(assets, "Nabi", CatFlag::Nabi, {-2, 0, 0});
        piece->OnCatEnter(cat);
        world.StepFrames(1);
        if (c.duringEnd) {
            // One frame and 2.1 s lie past the 2 s use but inside the 0.5 s wind-down. The heart
            // for this use has already been given by then, so the list is emptied to count only
            // what comes after the interruption.
            world.StepSeconds(2.1);
            hearts->hearts.clear();
        }
        if (c.unplace)
            piece->ForceCatOut();
        else
            cat->GrabCat(true);
        // Nothing is stepped before these checks: the piece must be free, its timer off and its
        // animator cancelled by the time the call returns.
        EXPECT_EQ(piece->CurrentCat(), nullptr);
        EXPECT_FALSE(piece->CurrentTimer().IsEnabled);
        EXPECT_EQ(AnimatorOf(piece)->cancels, 1);
        // A grab cuts the cat's link to the piece at once, whereas a cat put out by the piece
        // keeps the link while its exit feedback runs.
        EXPECT_EQ(cat->CurrentFurniture(), c.unplace ? piece : nullptr);
        if (!c.unplace) {
            // Dropped straight back on the same piece: the old use's end must not throw it out.
            cat->GrabCat(false);
            piece->OnCatEnter(cat);
            // One second is short of the new 2 s use but longer than the old 0.5 s wind-down, so
            // an old ending that was still pending would have thrown the cat out by now.
            world.StepSeconds(1.0);
            EXPECT_EQ(piece->CurrentCat(), cat);
            EXPECT_EQ(cat->CurrentState(), nullptr);
            EXPECT_EQ(hearts->hearts.size(), 1u); // the new use's heart only
        } else {
            world.StepSeconds(1.0);
            EXPECT_TRUE(hearts->hearts.empty());
            // Being put out by an unplaced piece counts as a refusal even for a cat that likes it,
            // hence the refused state and no heart.
            EXPECT_EQ(cat->CurrentState(), &assets.afterRefused);
        }
        Engine::DestroyImmediate(piece->GetGameObject());
        Engine::DestroyImmediate(cat->GetGameObject());
        Engine::DestroyImmediate(hearts->GetGameObject());
    }
}

TEST_F(FurnitureBrainTest, WorksWithoutDecoratorsAndIgnoresNoCat) {
    // The last argument leaves the decorators out, so highlighting, entering and ending must all
    // cope with finding none.
    auto* piece = MakePiece(assets, "Plain", {2, 0, 0}, CatFlag::Nabi, CatFlag::None, false);
    piece->OnCatEnter(nullptr);
    EXPECT_EQ(piece->CurrentCat(), nullptr);
    piece->SetHighlight(true);
    piece->ForceCatOut();
    auto* cat = MakeCat(assets, "Nabi", CatFlag::Nabi, {-2, 0, 0});
    piece->OnCatEnter(cat);
    world.StepSeconds(2.5);
    EXPECT_EQ(piece->CurrentCat(), nullptr);
    world.StepSeconds(0.6);
    EXPECT_EQ(cat->CurrentState(), &assets.afterLiked);
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(FurnitureBrainTest, ChangePosSkipsACatOrPivotThatIsGone) {
    auto* piece = MakePiece(assets, "Box", {2, 0, 0}, CatFlag::Nabi, CatFlag::None);
    auto* cat = MakeCat(assets, "Nabi", CatFlag::Nabi, {-2, 0, 0});
    // The move is carried out over later frames. Each target is therefore destroyed right after
    // the call, first the cat and then the pivot, so that the pending move wakes up to find it
    // gone and must end without an error.
    FurnitureBrain::ChangePos(cat, piece->ArrowPivot());
    Engine::Destroy(cat->GetGameObject());
    world.StepFrames(3);
    auto* other = MakeCat(assets, "Daisy", CatFlag::Daisy, {-2, 0, 0});
    auto* pivot = Engine::GameObject::Create("Gone");
    FurnitureBrain::ChangePos(other, pivot->GetTransform());
    Engine::Destroy(pivot);
    world.StepFrames(3);
    EXPECT_TRUE(world.Errors().empty());
}

} // namespace
