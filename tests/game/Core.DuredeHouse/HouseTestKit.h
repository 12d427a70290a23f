/*
 * Builds the parts of a house that tests need without any scene or asset file: a skeleton made
 * from JSON text, states that lead into each other, and objects wired by hand. A test makes an
 * Assets first, lays the floor, and then passes the Assets to the makers of cats and pieces, which
 * store addresses into it. The fake components record the calls they receive and return short
 * sequences of known length, so a test can both wait for a reaction and count it. All cats share
 * one skeleton, which lets animations be compared by address.
 */
#pragma once

// A small house built in code: a walkable rectangle, two states, cats and pieces with fake decorators,
// shared by the house's tests.

#include <string>
#include <vector>

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/CatBrain.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/State/CatStateSO.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/State/CatStateSO_Move.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Utility/CatSkeleton.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IAnimator.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IHighlighter.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IPop.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureBrain.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/IHeartSpawner.h"
#include "platform/data/Assets.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshFloor.h"
#include "platform/render/SortingGroup.h"
#include "platform/skeletal/AnimationReferenceAsset.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/skeletal/SkeletonData.h"
#include "support/HeadlessWorld.h"

namespace HouseTest {

using namespace Tovrin::Core::DuredeHouse;
using CatFSM::CatBrain;
using CatFSM::Architecture::CatFlag;
using CatFSM::State::CatStateSO;
using CatFSM::State::CatStateSO_Move;
using CatFSM::Utility::CatSkeleton;
using Furniture::FurnitureBrain;
using Skeletal::AnimationReferenceAsset;

// Stands in for a piece's own animation. Start and end return real sequences, so code that waits
// for them needs frames to pass: 0.25 s for the start and, unless a test changes endSeconds, 0.5 s
// for the end. Cancelling is only counted and does not stop a sequence already handed out.
struct FakeAnimator : Engine::Behaviour, Furniture::Decorator::IAnimator {
    int starts = 0, ends = 0, cancels = 0;
    float endSeconds = 0.5f;
    ::Tween::Sequence StartAnimation() override {
        ++starts;
        return ::Tween::Sequence::Create().AppendInterval(0.25f);
    }
    ::Tween::Sequence EndAnimation() override {
        ++ends;
        return ::Tween::Sequence::Create().AppendInterval(endSeconds);
    }
    void CancelAnimation() override { ++cancels; }
};

// Keeps the calls in order, not just the last value, so a test can tell one switch-on from a
// repeated one: entering, leaving and entering again must read true, false, true.
struct FakeHighlighter : Engine::Behaviour, Furniture::Decorator::IHighlighter {
    std::vector<bool> calls;
    void Highlight(bool enable) override { calls.push_back(enable); }
};

struct FakePop : Engine::Behaviour, Furniture::Decorator::IPop {
    int pops = 0;
    ::Tween::Sequence Pop() override {
        ++pops;
        return ::Tween::Sequence::Create().AppendInterval(0.1f);
    }
};

// Stores the position of each heart, so the size of the list is also the number of hearts gained.
struct FakeHearts : Engine::Behaviour, Furniture::IHeartSpawner {
    std::vector<Engine::Vector3> hearts;
    void OnGainWorldPos(Engine::Vector3 pos) override { hearts.push_back(pos); }
};

/// A cat skeleton for tests: one bone turning, in animations whose lengths the tests count on, and no
/// cross-fade unless a caller asks for one.
inline const Skeletal::SkeletonData& TestCatSkeleton() {
    // The static is filled by the lambda on the first call only, so the JSON is registered once
    // per test program and later calls return the same object. Plays depends on that shared
    // address.
    static const Skeletal::SkeletonData* data = [] {
        std::string animations;
        const std::pair<const char*, float> lengths[] = {
            {"idle", 1.0f},      {"walk", 0.8f},         {"feedback", 0.5f}, {"grab", 0.6f},
            {"tail_idle", 1.0f}, {"tail_special", 0.4f}, {"use", 1.0f},      {"jump", 0.75f}};
        for (const auto& [name, length] : lengths) {
            if (!animations.empty())
                animations += ",";
            // The last key sets the length of an animation: for "walk" the keys are at 0 and
            // 0.800000, so it lasts 0.8 s while the body turns from 0 to 10 degrees. A test that
            // waits for an animation to finish relies on these lengths.
            animations +=
                std::string(R"({"name": ")") + name + R"(", "bones": [{"bone": "body", "rotate": [)" +
                R"({"time": 0, "angle": 0}, {"time": )" + std::to_string(length) + R"(, "angle": 10}]}]})";
        }
        const std::string json = R"({"$type": "SkeletonData", "defaultMix": 0,
            "bones": [{"name": "root"}, {"name": "body", "parent": "root"}], "slots": [],
            "skins": [{"name": "default", "attachments": []}], "animations": [)" +
                                 animations + "]}";
        return static_cast<const Skeletal::SkeletonData*>(
            Engine::Assets::AddFromJson("Test/HouseCatSkeleton", json));
    }();
    return *data;
}

/// Whether a track entry plays the referenced animation.
inline bool Plays(const Skeletal::TrackEntryPtr& entry, const AnimationReferenceAsset& anim) {
    // Compares addresses, not names. This works because the references and the cats are bound to
    // the same skeleton data; an animation of the same name from other data would not match. An
    // empty entry gives false.
    return entry && &entry->GetAnimation() == anim.GetAnimation();
}

inline Skeletal::TrackEntryPtr Current(const CatBrain* cat, int track) {
    return CatSkeleton::Current(cat->Animator(), track);
}

/// Entries waiting behind the track's current one.
inline std::size_t QueuedCount(const CatBrain* cat, int track) {
    std::size_t n = 0;
    // Walks from the current entry along the chain and counts the steps, not the entries: a
    // playing entry with two behind it gives 2, and an empty track or a lone entry gives 0.
    for (auto e = Current(cat, track); e && e->Next(); e = e->Next())
        ++n;
    return n;
}

/// The house's assets, alive for one test.
struct Assets {
    AnimationReferenceAsset idleAnim, walkAnim, feedbackAnim, grabAnim, tailIdle, tailSpecial, useAnim,
        jumpAnim;
    // Idle and the two states used after a piece lead to walk, and walk leads back to idle, so a
    // cat left alone alternates between rest and walk. The states hold addresses of their
    // neighbours in this object, so a copied Assets would still point into the one it was copied
    // from.
    CatStateSO idle;
    CatStateSO_Move walk;
    CatStateSO afterLiked, afterRefused;
    Brasko::Data::DefaultTweenConfig flip;

    Assets() {
        const Skeletal::SkeletonData& data = TestCatSkeleton();
        const std::pair<AnimationReferenceAsset*, const char*> refs[] = {
            {&idleAnim, "idle"}, {&walkAnim, "walk"},      {&feedbackAnim, "feedback"},
            {&grabAnim, "grab"}, {&tailIdle, "tail_idle"}, {&tailSpecial, "tail_special"},
            {&useAnim, "use"},   {&jumpAnim, "jump"}};
        for (const auto& [ref, name] : refs)
            ref->Bind(data, name);
        // The turn lasts only 0.1 s, well under the 0.5 s that MakeCat gives the flip timer.
        flip.duration = 0.1f;
        for (CatStateSO* s : {&idle, &afterLiked, &afterRefused}) {
            s->animRef = &idleAnim;
            s->loop = true;
            // A rest lasts between 1 and 2 s. Tests that bound how long a cat may stay in one
            // state count on the upper end, so raise their limits together with this one.
            s->durationRange = {1.0f, 2.0f};
            s->nextStates = {{&walk, CatFlag::All, 1.0f}};
        }
        walk.animRef = &walkAnim;
        walk.loop = true;
        walk.moveSpeedRange = {0.8f, 1.0f};
        walk.acceleration = 4.0f;
        walk.nextStates = {{&idle, CatFlag::All, 1.0f}};
    }
};

/// The floor: a 10 x 6 rectangle around the origin, at height 0.
inline Engine::Nav::NavMeshFloor* MakeFloor() {
    auto* floor = Engine::GameObject::Create("Floor")->AddComponent<Engine::Nav::NavMeshFloor>();
    // The corners lie in the x and z plane, so the walkable area runs from -5 to 5 in x and from
    // -3 to 3 in z. The empty second argument leaves the rectangle whole.
    floor->SetShape({Engine::Nav::FloorOutline{{{-5, -3}, {5, -3}, {5, 3}, {-5, 3}}}}, {});
    return floor;
}

inline Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name,
                                 Engine::Vector3 local = {}) {
    auto* go = Engine::GameObject::Create(name);
    go->GetTransform()->SetParent(parent->GetTransform(), false);
    // Set after parenting, so that the offset is measured from the parent: the head of a cat at
    // {2, 0, 1} sits at {2, 0.4, 1}.
    go->GetTransform()->SetLocalPosition(local);
    return go;
}

/// A cat woken at `at` with the given flag; its base state is `assets.idle` unless `base` says otherwise.
inline CatBrain* MakeCat(Assets& assets, const std::string& name, CatFlag type, Engine::Vector3 at,
                         const CatStateSO* base = nullptr, Engine::Transform* moveBox = nullptr) {
    auto* go = Engine::GameObject::Create(name);
    // The object stays inactive until the last field is set, so that its components wake with
    // their references in place. A new field of CatBrain has to be filled before the activation at
    // the end.
    go->SetActive(false);
    go->GetTransform()->SetPosition(at);
    auto* agent = go->AddComponent<Engine::Nav::NavMeshAgent>();
    agent->SetStoppingDistance(0.1f);
    auto* sorting = go->AddComponent<Engine::SortingGroup>();
    auto* figure = Child(go, "Skeleton")->AddComponent<Skeletal::SkeletonComponent>();
    figure->SetSkeletonData(&TestCatSkeleton());
    auto* shadow = Child(go, "Shadow");
    auto* head = Child(go, "Head", {0.0f, 0.4f, 0.0f});
    auto* positive = Child(go, "Positive");
    auto* negative = Child(go, "Negative");
    // Both particle objects start switched off, so a test that finds one active knows that a
    // reaction turned it on.
    positive->SetActive(false);
    negative->SetActive(false);
    auto* cat = go->AddComponent<CatBrain>();
    cat->catType = type;
    cat->animator = figure;
    cat->agent = agent;
    cat->moveRangeBox = moveBox;
    cat->sortingGroup = sorting;
    cat->headPivot = head->GetTransform();
    cat->baseState = base ? base : &assets.idle;
    cat->flipTweenConfig = &assets.flip;
    cat->tailIdle = &assets.tailIdle;
    cat->tailSpecial = &assets.tailSpecial;
    cat->grabAnim = &assets.grabAnim;
    cat->feedbackAnim = &assets.feedbackAnim;
    cat->shadow = shadow;
    cat->positiveParticle = positive;
    cat->negativeParticle = negative;
    cat->flipTimer.TargetTime = 0.5f;
    cat->tailSpecialTimeRange = {2.0f, 3.0f};
    go->SetActive(true);
    return cat;
}

/// A usable piece at `at` with one inside pivot, an exit pivot beside it and an arrow pivot above.
inline FurnitureBrain* MakePiece(Assets& assets, const std::string& name, Engine::Vector3 at, CatFlag likes,
                                 CatFlag dislikes, bool withDecorators = true) {
    auto* go = Engine::GameObject::Create(name);
    // Inactive for the same reason as in MakeCat: the brain must not wake before its decorators,
    // pivots and states are there. Add decorators before the final activation as well.
    go->SetActive(false);
    go->GetTransform()->SetPosition(at);
    if (withDecorators) {
        go->AddComponent<FakeAnimator>();
        go->AddComponent<FakeHighlighter>();
        // The pop sits on a child while the other two decorators sit on the piece itself, so a
        // test looks for FakeAnimator and FakeHighlighter on the root but for FakePop below it.
        Child(go, "Graphic")->AddComponent<FakePop>();
    }
    auto* inside = Child(go, "Inside", {0.0f, 0.1f, 0.0f});
    auto* exit = Child(go, "Exit", {0.8f, 0.0f, 0.0f});
    auto* arrow = Child(go, "ArrowPivot", {0.0f, 1.0f, 0.0f});
    auto* brain = go->AddComponent<FurnitureBrain>();
    brain->positiveCats = likes;
    brain->negativeCats = dislikes;
    brain->positiveState = &assets.afterLiked;
    brain->negativeState = &assets.afterRefused;
    brain->catAnims = {&assets.useAnim};
    // Equal bounds take the chance out of the range, so the length of a use is 2 s for each cat
    // and a test can step past it by a known number of frames.
    brain->animDurationRange = {2.0f, 2.0f};
    brain->enterDir = Brasko::Data::Direction::Left;
    brain->exitDir = Brasko::Data::Direction::Right;
    brain->catPivots = {inside->GetTransform()};
    brain->catExitPivot = exit->GetTransform();
    brain->arrowPivot = arrow->GetTransform();
    go->SetActive(true);
    return brain;
}

} // namespace HouseTest
