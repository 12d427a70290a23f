/*
 * Plays short moves in puzzle scenes and checks that what is drawn ends up agreeing with the board
 * data. The outcome of a move is decided at the turn while the views catch up over later frames,
 * so the tests either let the scene settle before comparing or look at a chosen moment in between.
 * Views and entities are paired by guid. The broadcast of animations is tested on bare objects,
 * and the camera shakes and smoke also on a hand-built handler without a puzzle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PlaybackFixture.h"
#include "game/Scripts/Core.Puzzle/Playback/Effect/EffectHandler.h"
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/AnimationEntity/IEntityAnimListener.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Prefab.h"
#include "platform/shared/Event.h"

namespace {

using namespace PlaybackTesting;
using Tovrin::Core::Puzzle::Playback::Effect::EffectHandler;
using Tovrin::Core::Puzzle::Playback::Effect::EffectType;
using Tovrin::Core::Puzzle::Playback::Graphic::EntityGraphic;
using Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity::EntityAnimType;
using Tovrin::Core::Puzzle::Playback::PlayComponent::AnimationEntity::IEntityAnimListener;

// Puts the row under three rows without floor, so it is the fourth from the top and the player has
// no way off it.
std::string Row(std::string_view row) {
    return Board({"# # # # # # # # # #", "# # # # # # # # # #", "# # # # # # # # # #", row});
}

// Gives null when no entity has the guid, so callers must check before they dereference.
const EntityData* Find(const MapData& map, int guid) {
    for (const EntityData* e : map.GetEntities())
        if (e->guid == guid)
            return e;
    return nullptr;
}

// Every view stands where its entity is, fallen ones lowered into their hole and drawn with the floor.
void ExpectViewsMatch(const PlaybackHandler& controller) {
    for (const auto& ref : controller.entityInstances) {
        const EntityGraphic* view = ref.Get();
        // A failed ASSERT returns from this helper only; the test that called it carries on.
        ASSERT_NE(view, nullptr);
        const EntityData* e = Find(controller.mapInstance, view->Guid());
        ASSERT_NE(e, nullptr);
        SCOPED_TRACE(e->ToString());
        const auto p = view->GetTransform()->Position();
        EXPECT_NEAR(p.x, e->coord.x, 1e-4f);
        EXPECT_NEAR(p.y, e->coord.y, 1e-4f);
        // The drop into a hole is made on this separate transform, which is why the view's own
        // position can still be compared with the cell above.
        const float height = view->height->LocalPosition().y;
        const int order = view->sortingGroup->SortingOrder();
        // Broken entities are kept out of this branch because a broken figure is expected at
        // height 0 even in a hole, where only its order drops to -10. A broken block without a
        // figure matches neither this branch nor the next and keeps its default order.
        if (e->isFallen && e->state != Tovrin::Core::Puzzle::Entity::Enum::EntityState::Broken) {
            EXPECT_NEAR(height, -0.45f, 1e-4f);
            EXPECT_EQ(order, -10);
        } else if (e->state == Tovrin::Core::Puzzle::Entity::Enum::EntityState::Broken && view->Anim()) {
            // A figure's wreck lies under the standing actors, or with the floor in a hole.
            EXPECT_NEAR(height, 0.0f, 1e-4f);
            EXPECT_EQ(order, e->isFallen ? -10 : -5);
        } else {
            EXPECT_NEAR(height, 0.0f, 1e-4f);
            EXPECT_EQ(order, static_cast<int>(view->defaultSortingOrder));
        }
    }
}

struct ViewCase {
    const char* name;
    std::string board;
    const char* moves;
    const char* changed; // the board after the moves, to be sure the case shows what it names
};

// In the slide, the rock leaves x = 2, crosses the ice at x = 3 and 4 and stops on the plain floor
// at x = 5, while the player takes one step. In the lock case, the move down pushes the block at x
// = 2 into the gap of the row below, which closes the run from _C to _L; the blocks in it and the
// lock then show a +.
const ViewCase ViewCases[] = {
    {"a push", Row("_ _P _R _ _ _ _ _ _ _G"), "R", "_ _ _P _R _ _ _ _ _ _G"},
    {"an ice slide", Row("_ _P _R i i _ _ _ _ _G"), "R", "_ _ _P i i _R _ _ _ _G"},
    {"a chain explosion", Row("_P _E _E _E _ _ _ _ _ _G"), "R", "_P _E* _E* _E* _ _ _ _ _ _G"},
    {"a fall into a hole", Row("_P _R h _ _ _ _ _ _ _G"), "R", "_ _P h+r _ _ _ _ _ _ _G"},
    {"a lock opening",
     Board({"# # # # # # # # # #", "# # _P # # # # # # #", "# # _E # # # # # # #", "_C _E _ _E _L # # # # #",
            "# # # # # # # _G # #"}),
     "D", "_C _E+ _E+ _E+ _L+ # # # # #"},
};

TEST(EntityViews, EveryViewEndsAtItsEntityAndAResetPutsEveryViewBack) {
    for (const ViewCase& c : ViewCases) {
        SCOPED_TRACE(c.name);
        PuzzleRun r;
        r.MakeLevel(c.board, 10);
        r.OpenAndPlay();
        const std::string start = r.Shown();
        ASSERT_TRUE(r.Moves(c.moves));
        // Only part of the shown text has to match, so a case can give just the row that changes.
        EXPECT_NE(r.Shown().find(c.changed), std::string::npos) << c.name << "\n" << r.Shown();
        // The board text says nothing about the views, which may still be moving; they are
        // compared once the scene is at rest.
        r.Settle();
        ExpectViewsMatch(*r.controller);
        ASSERT_TRUE(r.WaitUnlocked());
        // After the reset both sides are checked: the board must read as it did at the start, and
        // the views must stand where that board says.
        r.controller->OnClickReset();
        r.Settle();
        EXPECT_EQ(r.Shown(), start);
        ExpectViewsMatch(*r.controller);
    }
}

TEST(EntityViews, TheGoalReachedLeavesEveryViewInPlaceAndTellsTheListeners) {
    PuzzleRun r;
    // The clear pose keeps the scene a while before it moves on.
    r.MakeLevel(Row("_ _P _G _ # # # # # #"), 10)->clearAnimType =
        Tovrin::Core::Puzzle::Enum::GameClearAnimType::ShowOff;
    r.OpenAndPlay();
    r.controller->TryMove(Direction::Right);
    // A fixed half second instead of a full settle: long enough for the step onto the goal, short
    // enough that the clear pose still holds the scene.
    r.w.world.StepSeconds(0.5);
    ExpectViewsMatch(*r.controller);
    EXPECT_EQ(r.controller->currGoal->LastAnimation(), EntityAnimType::OnReachGoal);
    EXPECT_EQ(r.controller->currPlayer->LastAnimation(), EntityAnimType::OnReachGoal);
}

TEST(EntityViews, AFallRaisesOneStateEventAtTheTurnAndARevertDuringItWins) {
    PuzzleRun r;
    r.MakeLevel(Row("_P _R h _ _ _ _ _ _ _G"), 10);
    r.OpenAndPlay();
    std::vector<std::string> events;
    auto* stateEvent = Engine::Assets::Load<Shared::StringEvent>("Puzzle/Shared/OnEntityStateChanged");
    // Other state changes arrive on the same event, so only payloads that carry both the fallen
    // flag and hash 203 are kept.
    auto sub = stateEvent->AddListener([&](const std::string& json) {
        if (json.find("\"isFallen\":true") != std::string::npos &&
            json.find("\"logicHash\":203") != std::string::npos)
            events.push_back(json);
    });
    r.controller->TryMove(Direction::Right);
    // No frame has been stepped since the move, so an event tied to the end of the animation would
    // not be counted yet.
    EXPECT_EQ(events.size(), 1u) << "raised at the turn, not when the animation ends";
    // Part-way through the rock's move and fall, the reset comes: nothing of the fall may run on.
    r.w.world.StepSeconds(0.1);
    ASSERT_TRUE(r.WaitUnlocked());
    r.controller->OnClickReset();
    r.Settle();
    ExpectViewsMatch(*r.controller);
    // Still one: neither the interrupted fall nor the reset may raise a second event of this kind.
    EXPECT_EQ(events.size(), 1u);
}

TEST(EntityViews, AViewDestroyedMidMoveLeavesNoTweenRunning) {
    PuzzleRun r;
    r.MakeLevel(Row("_ _P _R i i i i _ _ _G"), 10);
    r.OpenAndPlay();
    r.controller->TryMove(Direction::Right);
    // The rock has five cells to cover, from x = 2 over the ice to x = 7, so two frames in it is
    // still on its way.
    r.w.world.StepFrames(2);
    EntityGraphic* rock = nullptr;
    // The list of views need not follow the order of the actors, so the rock's view is found by
    // guid; the rock is the second actor, after the player.
    for (const auto& ref : r.controller->entityInstances)
        if (ref->Guid() == r.controller->mapInstance.Actors()[1].guid)
            rock = ref.Get();
    ASSERT_NE(rock, nullptr);
    // This handle is taken before the view is destroyed, so the tween can still be asked about
    // afterwards without touching the view.
    const auto tween = rock->MoveTween();
    ASSERT_TRUE(tween.IsActive());
    Engine::Destroy(rock->GetGameObject());
    r.w.world.StepFrames(2);
    EXPECT_FALSE(tween.IsActive());
    r.Settle();
    // The rest of the turn has to finish without the lost view and without logging an error.
    EXPECT_EQ(r.Errors(), "");
}

TEST(EntityViews, TheDistanceFactorsFollowTheCellsMoved) {
    const Engine::Vector2Int origin{0, 0};
    // These values fit 1 + (cells - 1) / 2: one cell gives 1 and three give 2. Zero cells give 1
    // as well, not 0.5.
    EXPECT_FLOAT_EQ(EntityGraphic::GetDistanceDelayMultiplier(origin, {1, 0}), 1.0f);
    EXPECT_FLOAT_EQ(EntityGraphic::GetDistanceDelayMultiplier(origin, {3, 0}), 2.0f);
    EXPECT_FLOAT_EQ(EntityGraphic::GetDistanceDelayMultiplier(origin, {0, 0}), 1.0f);
    // An ice slide of four cells takes two and a half times the turn's tween.
    PuzzleRun r;
    // The rock slides from x = 1 over three ice cells to x = 5, four cells in all, hence 1 + 3 / 2
    // = 2.5.
    r.MakeLevel(Row("_P _R i i i _ _ _ _ _G"), 10);
    r.OpenAndPlay();
    r.controller->TryMove(Direction::Right);
    for (const auto& ref : r.controller->entityInstances)
        if (ref->Guid() == r.controller->mapInstance.Actors()[1].guid) {
            EXPECT_FLOAT_EQ(ref->durationMultiplier, 2.5f);
            EXPECT_FLOAT_EQ(ref->delayMultiplier, 0.0f) << "pushed from the next cell";
        }
}

// Without its figure a block falls back to its sprites: the moment of breaking flashes at once.
TEST(EntityViews, WithoutAFigureAnExplosionFlashesAndShakesTheCameraThenLeavesThePivotAtRest) {
    auto* view = Engine::Assets::Load<Engine::Prefab>("Prefabs/Puzzle/View_Explosive")
                     ->Root()
                     ->GetComponent<EntityGraphic>();
    const auto figure = view->animator;
    // The change is made on the loaded prefab itself and before the level opens, so that the views
    // created from it have no figure.
    view->animator = {};
    // Puts the figure back when the test ends, also when an ASSERT leaves it early; otherwise
    // later tests that load this prefab would get it without one. It is declared before the run
    // and therefore destroyed after it.
    struct Restore {
        EntityGraphic* view;
        Engine::Ref<Skeletal::SkeletonComponent> figure;
        ~Restore() { view->animator = figure; }
    } restore{view, figure};
    PuzzleRun r;
    r.MakeLevel(Row("_P _E _E _ _ _ _ _ _ _G"), 10);
    r.OpenAndPlay();
    auto* effects = Engine::FindObjectOfType<EffectHandler>();
    ASSERT_NE(effects, nullptr);
    // Read before the move, since the shake starts within it and shifts the pivot.
    const auto rest = effects->camShakePivot->LocalPosition();
    r.controller->TryMove(Direction::Right);
    EXPECT_TRUE(effects->ShakeTween().IsActive());
    // Counted without stepping a frame, so a flash that waited for the animation would be missed.
    // The push sets off the first block and the blast takes the second with it.
    int flashes = 0;
    for (const auto& ref : r.controller->entityInstances)
        if (ref->breakFlash && ref->breakFlash->GetGameObject()->ActiveSelf())
            ++flashes;
    EXPECT_EQ(flashes, 2) << "both blocks blow";
    r.Settle();
    EXPECT_EQ(effects->camShakePivot->LocalPosition(), rest);
    for (const auto& ref : r.controller->entityInstances)
        if (ref->breakFlash)
            EXPECT_FALSE(ref->breakFlash->GetGameObject()->ActiveSelf());
}

// Keeps what it hears in order: an empty list means the broadcast did not arrive, and a second
// delivery would show up as an extra entry.
class Listener : public Engine::Behaviour, public IEntityAnimListener {
public:
    std::vector<EntityAnimType> heard;
    void OnAnimation(EntityAnimType type) override { heard.push_back(type); }
};

TEST(EntityViews, TheBroadcastReachesTheFirstListenerOfEveryActiveObjectOnly) {
    Engine::Testing::HeadlessWorld world;
    auto* active = Engine::GameObject::Create("Active")->AddComponent<Listener>();
    // The child sits under an object that has listeners of its own, which shows that the limit of
    // one listener counts per object and not per hierarchy.
    auto* child = Engine::GameObject::Create("Child", active->GetGameObject())->AddComponent<Listener>();
    auto* second = active->GetGameObject()->AddComponent<Listener>();
    auto* inactiveObject = Engine::GameObject::Create("Inactive");
    auto* inactive = inactiveObject->AddComponent<Listener>();
    inactiveObject->SetActive(false);
    auto* disabled = Engine::GameObject::Create("Disabled")->AddComponent<Listener>();
    disabled->SetEnabled(false);
    // The call names no target; it has to find the listeners in the world by itself.
    IEntityAnimListener::Broadcast(EntityAnimType::FailureReturn);
    const std::vector<EntityAnimType> once{EntityAnimType::FailureReturn};
    EXPECT_EQ(active->heard, once);
    EXPECT_EQ(child->heard, once);
    EXPECT_TRUE(second->heard.empty()) << "only the first listener of an object";
    EXPECT_TRUE(inactive->heard.empty());
    EXPECT_EQ(disabled->heard, once) << "a disabled component on an active object still hears it";
}

TEST(EntityViews, EffectsAreSkippedWithoutAnEffectHandler) {
    // A fall shakes the camera; a push kicks up smoke; bursting blocks shake and puff dust.
    for (const char* row : {"_P _R h _ _ _ _ _ _ _G", "_P _E _E _E _ _ _ _ _ _G"}) {
        SCOPED_TRACE(row);
        PuzzleRun r;
        r.MakeLevel(Row(row), 10);
        // Opened without starting play, so that the effect handler is gone before the first move.
        r.Open();
        // Destroyed at once rather than later, so nothing that follows can still find the handler.
        Engine::DestroyImmediate(Engine::FindObjectOfType<EffectHandler>()->GetGameObject());
        ASSERT_TRUE(r.WaitUnlocked());
        r.controller->TryMove(Direction::Right);
        r.Settle();
        ExpectViewsMatch(*r.controller);
        EXPECT_EQ(r.Errors(), "");
    }
}

// The camera shakes, on a pivot of their own.
class Shakes : public ::testing::Test {
protected:
    void SetUp() override {
        // Both presets get the same values, half a second and no strength along z, so the two
        // shakes differ only in which effect starts them.
        for (auto* preset : {&fall, &explosion}) {
            preset->duration = 0.5f;
            preset->strength = {0.3f, 0.3f, 0.0f};
            preset->vibrato = 20;
        }
        auto* pivot = Engine::GameObject::Create("Pivot");
        pivot->GetTransform()->SetLocalPosition(rest);
        auto* object = Engine::GameObject::Create("Effects");
        // The object stays inactive until the pivot and the presets are set, so the handler is not
        // activated half configured.
        object->SetActive(false);
        handler = object->AddComponent<EffectHandler>();
        handler->camShakePivot = pivot->GetTransform();
        handler->shakeTween_fall = &fall;
        handler->shakeTween_explosion = &explosion;
        object->SetActive(true);
    }
    Engine::Vector3 Pivot() const { return handler->camShakePivot->LocalPosition(); }

    Engine::Testing::HeadlessWorld world;
    Brasko::Data::ShakeTweenConfig fall, explosion;
    // Away from the origin on purpose: a shake that ended at zero instead of at the starting
    // position would fail.
    const Engine::Vector3 rest{1.0f, 2.0f, 0.0f};
    EffectHandler* handler = nullptr;
};

TEST_F(Shakes, ANewShakeStartsFromRestAndEveryShakeEndsThere) {
    handler->PlayEffect(EffectType::Shake_Fall, {}, Engine::Quaternion::Identity());
    // 0.1 of the 0.5 seconds, so the first shake is still running when the second replaces it.
    world.StepSeconds(0.1);
    ASSERT_NE(Pivot(), rest) << "the shake moves the pivot";
    handler->PlayEffect(EffectType::Shake_Explosion, {}, Engine::Quaternion::Identity());
    // Checked before any frame passes. If the second shake began from the shifted position, it
    // would take that as its rest and leave the pivot displaced.
    EXPECT_EQ(Pivot(), rest) << "replacing a shake puts the pivot back first";
    // Longer than the new shake and than the 0.4 seconds the first had left, so a resumed fall
    // shake would have shown itself.
    world.StepSeconds(1.0);
    EXPECT_EQ(Pivot(), rest);
    EXPECT_FALSE(handler->ShakeTween().IsActive()) << "the fall shake did not resume";
}

TEST_F(Shakes, AHorizontalShakeMovesThePivotOnlySideways) {
    // With no vertical strength, y has to hold in every frame and not just at the end.
    handler->ShakeCamera(0.2f, 0.0f, 20, 0.5f);
    bool movedSideways = false;
    for (int i = 0; i < 40; ++i) {
        world.StepFrames(1);
        EXPECT_FLOAT_EQ(Pivot().y, rest.y);
        // Collected over the whole loop because a shake passes through its rest position, so a
        // single frame could show no offset.
        movedSideways = movedSideways || Pivot().x != rest.x;
    }
    EXPECT_TRUE(movedSideways);
    // The 40 frames have to outlast the half-second shake for the pivot to be back here.
    EXPECT_EQ(Pivot(), rest);
}

TEST_F(Shakes, SmokeComesFromThePoolAndUnknownEffectsDoNothing) {
    auto* poolObject = Engine::GameObject::Create("Pool");
    auto* pool = poolObject->AddComponent<Brasko::Helper::SimpleObjectPool>();
    for (int i = 0; i < 2; ++i)
        pool->objects.emplace_back(Engine::GameObject::Create("Smoke", poolObject));
    // An inactive object counts as free; the pool must start with both puffs available.
    for (auto& o : pool->objects)
        o->SetActive(false);
    handler->moveSmokePool = pool;
    handler->PlayEffect(EffectType::MoveSmoke, {3.0f, 4.0f}, Engine::Quaternion::Identity());
    EXPECT_TRUE(pool->objects[0]->ActiveSelf());
    // The effect position has only x and y, and the puff is placed at z = 0.
    EXPECT_EQ(pool->objects[0]->GetTransform()->Position(), (Engine::Vector3{3.0f, 4.0f, 0.0f}));
    handler->PlayEffect(EffectType::MoveSmoke, {5.0f, 4.0f}, Engine::Quaternion::Identity());
    // The second puff took the other object, so this third request finds none free and moves the
    // first from (3, 4) to (7, 1).
    handler->PlayEffect(EffectType::MoveSmoke, {7.0f, 1.0f}, Engine::Quaternion::Identity());
    EXPECT_EQ(pool->objects[0]->GetTransform()->Position(), (Engine::Vector3{7.0f, 1.0f, 0.0f}))
        << "with every puff in use, the first is taken again";
    // The handler is expected to ignore the value 1: no shake starts and the pivot stays put,
    // which also shows that the smoke before it shook nothing.
    handler->PlayEffect(static_cast<EffectType>(1), {}, Engine::Quaternion::Identity());
    EXPECT_FALSE(handler->ShakeTween().IsActive());
    EXPECT_EQ(Pivot(), rest);
}

} // namespace
