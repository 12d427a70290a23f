/*
 * Resolves a push of one cell as a chain: each actor in the way is pushed first, with this entity
 * as its pusher, and only then is the floor asked to take this entity in. The floor's OnStep is
 * what changes the coordinate, so nothing here writes it. Refusals run through OnPushFailed, whose
 * return value replaces the result and lets a kind react to being stuck.
 */
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Actor.h"

#include <array>
#include <stdexcept>

#include "framework/Runtime/Extensions/DirectionExtension.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Goal.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Lock.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Entity::Logic::Actor {

namespace {

// The standing occupants of a cell as they were before any of them is pushed; a few fit on the stack.
class Occupants {
public:
    void Add(Data::EntityData* e) {
        if (count_ < inline_.size())
            inline_[count_] = e;
        else
            more_.push_back(e);
        ++count_;
    }
    std::size_t Size() const { return count_; }
    // The index runs on past the inline slots: with 8 of them, index 9 reads more_[1]. The caller
    // keeps i below Size().
    Data::EntityData* operator[](std::size_t i) const {
        return i < inline_.size() ? inline_[i] : more_[i - inline_.size()];
    }

private:
    std::array<Data::EntityData*, 8> inline_{};
    std::vector<Data::EntityData*> more_;
    std::size_t count_ = 0;
};

} // namespace

SO_EntityLogicCore::ActionResultType SO_EntityLogic_Actor::OnPush(MapData& map,
                                                                  const SO_EntityLogicHandler& handler,
                                                                  EntityData* actionBy, EntityData& actionTo,
                                                                  Direction dir, int energy) const {
    // The hook gets the original pusher and may answer differently: a breakable pushed by the
    // player turns Failure into Interact.
    auto fail = [&](ActionResultType r) {
        return OnPushFailed(map, handler, actionBy, actionTo, dir, energy, r);
    };

    const Engine::Vector2Int next = actionTo.coord + Brasko::Extensions::DirectionExtension::ToVector(dir);
    if (!PuzzleConfig::IsInsideMap(next))
        return fail(ActionResultType::Failure);
    if (!IsAbleToMove(handler, actionBy, actionTo, dir, energy))
        return fail(ActionResultType::Failure);

    // Collected before any push, because pushing changes coordinates and states while the walk
    // would still be testing them. The pointers stay good since the actor list keeps its length.
    // Fallen actors are left out, so a filled hole does not block.
    Occupants occupants;
    map.ForEachEnabledActorOnCoord(next, [&](EntityData& x) {
        if (!x.isFallen)
            occupants.Add(&x);
        return true;
    });
    for (std::size_t i = 0; i < occupants.Size(); ++i) {
        EntityData& x = *occupants[i];
        const SO_EntityLogicCore* kind = handler.GetLogicOf(&x);
        if (kind != nullptr && kind->IsA<SO_EntityLogic_Lock>() && x.state != Enum::EntityState::Default)
            continue; // an opened lock is not in the way
        // A slide cannot tell whether an unknown actor would let it in, so it ends the whole turn as failed.
        if (energy <= 0 && kind == nullptr)
            throw std::runtime_error("unknown actor kind in the way of a slide");
        // Without energy (a slide) only a goal lets the entity in.
        if (energy <= 0 && !kind->IsA<SO_EntityLogic_Goal>())
            return fail(ActionResultType::Failure);
        if (kind == nullptr)
            continue;
        // This entity is now the pusher, so a rock behind a rock is refused by IsAbleToMove.
        // Interact also stops the chain: the occupant reacted, but this entity stays where it is.
        const ActionResultType r = kind->OnPush(map, handler, &actionTo, x, dir, energy);
        if (r == ActionResultType::Interact || r == ActionResultType::Failure)
            return fail(r);
    }

    EntityData* floor = map.GetFloorOnCoord(next);
    const SO_EntityLogicCore* floorKind = handler.GetLogicOf(floor);
    if (floor == nullptr || floorKind == nullptr)
        return fail(ActionResultType::Failure);
    // The step comes last, once the occupants have given way. The floor receives one more energy
    // than this push had, so a slide at 0 passes 1.
    const ActionResultType r = floorKind->OnStep(map, handler, &actionTo, *floor, dir, energy + 1);
    if (r == ActionResultType::Move)
        return ActionResultType::Move;
    return fail(r);
}

ENGINE_REGISTER(SO_EntityLogic_Actor);

} // namespace Tovrin::Core::Puzzle::Entity::Logic::Actor
