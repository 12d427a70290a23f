/*
 * Runs a small house built in code and judges it by watching. Apart from the timed drops, the loop
 * never tells a cat what to do. Each frame may drop a cat first, then steps the world, then reads
 * which cat occupies each piece and where each cat stands. Those readings feed counters and
 * per-cat timers, and the expectations on them come only after the last frame, so a single bad
 * moment stays on record until the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "HouseTestKit.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Utility/CatFlagUtility.h"

using namespace HouseTest;

namespace {

// Seven cats roam the house for ten minutes of game time at a fixed seed. At the start each cat is
// offered to the pieces as the house entry does; then every half minute the player drops one cat on a
// piece it likes (grab, move, release onto the piece, as the picker does), each cat in turn.
TEST(HouseSimulation, SevenCatsForTenMinutesStayOnTheFloorKeepGoingAndUseWhatTheyLike) {
    Engine::Testing::HeadlessWorld world;
    Engine::Random::InitState(2026);
    Assets assets;
    MakeFloor();
    auto* hearts = Engine::GameObject::Create("Hearts")->AddComponent<FakeHearts>();
    auto* box = Engine::GameObject::Create("MoveBox")->GetTransform();
    // The move area is 9 by 5, so it reaches 4.5 and 2.5 from the middle and ends half a unit
    // inside the 10 by 6 floor on each side.
    box->SetLocalScale({9, 1, 5});

    struct PieceSpec {
        const char* name;
        Engine::Vector3 at;
        CatFlag likes, dislikes;
    };
    // Together the likes must cover all seven cats, because the drop in the loop uses the piece
    // that likes a cat without checking for null. The pieces stand at x = 3.5 at most, so an exit
    // pivot 0.8 beside one is at 4.3, still on the floor.
    const PieceSpec specs[] = {
        {"Box", {-3.5f, 0, -2}, CatFlag::Nabi | CatFlag::Daisy, CatFlag::Ember},
        {"Wheel", {3.5f, 0, -2}, CatFlag::Alex | CatFlag::Sandy, CatFlag::Nabi},
        {"Cushion", {-3.5f, 0, 2}, CatFlag::Sunny | CatFlag::Ash, CatFlag::None},
        {"Tower", {3.5f, 0, 2}, CatFlag::Ember, CatFlag::Daisy},
    };
    std::vector<FurnitureBrain*> pieces;
    for (const auto& s : specs)
        pieces.push_back(MakePiece(assets, s.name, s.at, s.likes, s.dislikes));

    std::vector<CatBrain*> cats;
    for (CatFlag flag : CatFSM::Utility::CatFlagUtility::ToList(CatFlag::All)) {
        const Engine::Vector3 at{Engine::Random::Range(-4.0f, 4.0f), 0, Engine::Random::Range(-2.5f, 2.5f)};
        cats.push_back(
            MakeCat(assets, "Cat" + std::to_string(static_cast<int>(flag)), flag, at, &assets.idle, box));
    }
    ASSERT_EQ(cats.size(), 7u);
    world.StepFrames(1);
    for (CatBrain* cat : cats)
        for (FurnitureBrain* piece : pieces)
            if (piece->TryEnterCat(cat))
                break;

    auto likedPieceOf = [&](const CatBrain* cat) -> FurnitureBrain* {
        for (FurnitureBrain* p : pieces)
            if (CatFSM::Architecture::IsWithin(cat->CatType(), p->positiveCats))
                return p;
        return nullptr;
    };

    struct Watch {
        const void* state = nullptr;
        Engine::Vector3 place;
        float sameState = 0, samePlace = 0, longestState = 0, longestPlace = 0;
    };
    std::map<const CatBrain*, Watch> watch;
    std::map<const FurnitureBrain*, const CatBrain*> user;
    std::set<const CatBrain*> usedLiked;
    int uses = 0, offFloor = 0;
    const float dt = world.StepSize();
    constexpr int Minutes = 10;
    const int frames = static_cast<int>(Minutes * 60 / dt);
    const int dropEvery = static_cast<int>(30 / dt);
    int nextCat = 0;
    for (int f = 0; f < frames; ++f) {
        // Comparing with half the interval puts the first drop at about 15 s and the others 30 s
        // apart. Ten minutes hold about 20 drops, so each of the seven cats gets at least two
        // turns.
        if (f % dropEvery == dropEvery / 2) {
            CatBrain* cat = cats[static_cast<std::size_t>(nextCat++ % 7)];
            FurnitureBrain* piece = likedPieceOf(cat);
            cat->GrabCat(true);
            cat->GetTransform()->SetPosition(piece->GetTransform()->Position());
            cat->GrabCat(false);
            piece->OnCatEnter(cat);
        }
        world.StepFrames(1);
        for (FurnitureBrain* p : pieces) {
            const CatBrain* now = p->CurrentCat();
            // A use is counted when the occupant seen after a frame differs from the one seen
            // before. A cat that stays inside for many frames counts once, and an emptied piece
            // resets the memory to null, so the same cat can count again later.
            if (now && now != user[p]) {
                ++uses;
                if (CatFSM::Architecture::IsWithin(now->CatType(), p->positiveCats))
                    usedLiked.insert(now);
            }
            user[p] = now;
        }
        for (CatBrain* cat : cats) {
            const Engine::Vector3 at = cat->GetTransform()->Position();
            if (std::abs(at.x) > 5.01f || std::abs(at.z) > 3.01f || at.y < -0.01f || at.y > 0.2f)
                ++offFloor;
            Watch& w = watch[cat];
            // While a cat has no state of its own, the piece it is in stands for the state, so a
            // stuck use is timed just like a stuck walk or rest.
            const void* state = cat->CurrentState() ? static_cast<const void*>(cat->CurrentState())
                                                    : static_cast<const void*>(cat->CurrentFurniture());
            w.sameState = state == w.state ? w.sameState + dt : 0.0f;
            w.state = state;
            // The reference place moves only after more than 0.05 units of travel. A slow walk
            // still resets the timer, since at 0.8 units per second that takes about 0.06 s, while
            // a slight tremble on the spot does not.
            if (Engine::Vector3::Distance(at, w.place) > 0.05f) {
                w.place = at;
                w.samePlace = 0;
            } else {
                w.samePlace += dt;
            }
            w.longestState = std::max(w.longestState, w.sameState);
            w.longestPlace = std::max(w.longestPlace, w.samePlace);
        }
    }

    EXPECT_EQ(offFloor, 0);
    // The longest single state: a walk across the move area at the lowest speed (about 13 s); a use
    // with its reactions lasts under 4 s, a rest at most 2 s.
    for (const auto& [cat, w] : watch) {
        // The longest straight walk is the diagonal of the move area: the root of 9² + 5² is 10.3
        // units, which takes 12.9 s at 0.8 units per second.
        EXPECT_LT(w.longestState, 20.0f) << cat->GetGameObject()->Name();
        EXPECT_LT(w.longestPlace, 20.0f) << cat->GetGameObject()->Name();
    }
    EXPECT_EQ(usedLiked.size(), 7u);
    EXPECT_GE(static_cast<int>(hearts->hearts.size()), 7);
    std::printf("[ house ] %d uses, %zu hearts in %d minutes\n", uses, hearts->hearts.size(), Minutes);
    RecordProperty("uses", uses);
    RecordProperty("hearts", static_cast<int>(hearts->hearts.size()));
    EXPECT_TRUE(world.Errors().empty());
}

} // namespace
