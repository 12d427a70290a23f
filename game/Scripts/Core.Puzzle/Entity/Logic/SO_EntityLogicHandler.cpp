/*
 * Runs a turn on a board that the caller owns and finds the kind behind each entity by its hash.
 * StartAction picks out the actor in front of the player, lets the player's kind carry out the
 * push, runs the post actions over the whole board and then decides whether the move counts as a
 * push. Lookups go through a fixed hash table built from the kind list, with a linear scan when
 * the table does not match the list. Whatever replaces the list must therefore rebuild the table,
 * as SetLogicList and Reflect do.
 */
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "framework/Runtime/Extensions/DirectionExtension.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Breakable.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Explosive.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/Actor/SO_EntityLogic_Rock.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicCore.h"
#include "platform/engine/Log.h"

namespace Tovrin::Core::Puzzle::Entity::Logic {

using Brasko::Data::Direction;
using Brasko::Extensions::DirectionExtension;
using Enum::ActionResultType;

namespace {

// Drops the board's cell index however the post actions end.
struct CellIndexScope {
    Data::MapData& map;
    explicit CellIndexScope(Data::MapData& m) : map(m) { map.BuildCellIndex(); }
    // Being a destructor, this also runs when a post action throws, so the index does not outlive
    // the pass and go stale once entities move.
    ~CellIndexScope() { map.DropCellIndex(); }
};

} // namespace

void SO_EntityLogicHandler::SetLogicList(std::vector<const SO_EntityLogicCore*> list) {
    logicList = std::move(list);
    RebuildIndex();
}

// The table copies each kind's hash and post-action flag, so a kind whose hash is changed later is
// not found under the new one until the next rebuild.
void SO_EntityLogicHandler::RebuildIndex() {
    slots_ = {};
    indexed_ = false;
    // At most 128 of the 256 slots are ever filled, so the probing loops here and in FindSlot are
    // sure to meet an empty slot and stop.
    if (logicList.size() > Slots / 2)
        return; // a list this long is looked up linearly
    for (const SO_EntityLogicCore* kind : logicList) {
        if (kind == nullptr)
            continue;
        // The unsigned cast keeps the slot in range for negative hashes: -1 goes to slot 255.
        // Hashes 5 and 261 both start at slot 5, so whichever comes second in the list moves on to
        // slot 6.
        unsigned s = static_cast<unsigned>(kind->Hash()) % Slots;
        while (slots_[s].kind != nullptr && slots_[s].hash != kind->Hash())
            s = (s + 1) % Slots;
        // If the probe stopped at an equal hash, the slot is taken and the later kind is dropped,
        // which matches the first-wins answer of FindKindLinear.
        if (slots_[s].kind == nullptr)
            slots_[s] = {kind->Hash(), kind->HasPostAction(), kind};
    }
    indexedData_ = logicList.data();
    indexedSize_ = logicList.size();
    indexed_ = true;
}

const SO_EntityLogicCore* SO_EntityLogicHandler::FindKindLinear(int hash) const {
    for (const SO_EntityLogicCore* kind : logicList) {
        if (kind != nullptr && kind->Hash() == hash)
            return kind;
    }
    return nullptr;
}

std::vector<const SO_EntityLogicCore*> SO_EntityLogicHandler::Floors() const {
    std::vector<const SO_EntityLogicCore*> found;
    for (const SO_EntityLogicCore* kind : logicList) {
        if (kind != nullptr && kind->Type() == Enum::EntityType::Floor)
            found.push_back(kind);
    }
    return found;
}

std::vector<const SO_EntityLogicCore*> SO_EntityLogicHandler::Actors() const {
    std::vector<const SO_EntityLogicCore*> found;
    for (const SO_EntityLogicCore* kind : logicList) {
        if (kind != nullptr && kind->Type() == Enum::EntityType::Actor)
            found.push_back(kind);
    }
    return found;
}

void SO_EntityLogicHandler::RunPostActions(MapData& map) const {
    // Post actions change states and flags but never coordinates, so the cells can be indexed meanwhile.
    CellIndexScope scope(map);
    // Checked once for the whole pass, by the same conditions as in FindSlot, instead of once per
    // entity.
    const bool fast = indexed_ && indexedData_ == logicList.data() && indexedSize_ == logicList.size();
    auto visit = [&](EntityData& entity) {
        // Most entities hit their slot at once and most kinds have no post action, so that path is short.
        const int hash = entity.logicHash;
        const Slot& slot = slots_[static_cast<unsigned>(hash) % Slots];
        if (fast && slot.kind != nullptr && slot.hash == hash) {
            if (slot.hasPostAction)
                slot.kind->OnPostAction(map, *this, entity);
            return;
        }
        // Reached when the home slot holds another hash or none, or when the table is not usable.
        // With 5 in slot 5, an entity of hash 261 is found here by probing; a hash without a kind
        // is passed over.
        if (const SO_EntityLogicCore* kind = FindKind(hash); kind != nullptr && kind->HasPostAction())
            kind->OnPostAction(map, *this, entity);
    };
    // Floors go first, so the actors' post actions see the states that the floors have just set.
    for (EntityData& floor : map.MutableFloors())
        visit(floor);
    for (EntityData& actor : map.MutableActors())
        visit(actor);
}

// Unlike StartAction, this lets an exception from a post action through to the caller.
void SO_EntityLogicHandler::InitializeAction(MapData& map) const {
    RunPostActions(map);
}

Data::ActionResult SO_EntityLogicHandler::StartAction(MapData& map, Direction dir) const {
    try {
        const Engine::Vector2Int step = DirectionExtension::ToVector(dir);
        // This throw and the next are caught at the end of the method and become a failed result
        // before anything on the board has changed.
        if (step == Engine::Vector2Int{0, 0})
            throw std::invalid_argument("잘못된 방향");
        auto [player, playerKind] = map.GetPlayer(*this);
        if (player == nullptr || playerKind == nullptr)
            throw std::invalid_argument("플레이어를 찾을 수 없음");

        // The target must be found before the push, since afterwards it may stand in another cell.
        // Fallen actors are passed over, and the first standing one is taken.
        EntityData* target = nullptr;
        map.ForEachEnabledActorOnCoord(player->coord + step, [&](EntityData& actor) {
            if (actor.isFallen)
                return true;
            target = &actor;
            return false;
        });
        const SO_EntityLogicCore* targetKind = GetLogicOf(target);

        ActionResultType result = playerKind->OnPush(map, *this, nullptr, *player, dir, 1);
        // Runs after a failed push as well, so a blocked step still updates the board.
        RunPostActions(map);

        ActionResultType type = result;
        // The state is read after the push and the post actions, so a target that the turn has
        // broken leaves the result at Move. Targets of other kinds, such as a goal, also leave it
        // unchanged.
        if (result == ActionResultType::Move && target != nullptr && targetKind != nullptr &&
            (target->state == Enum::EntityState::Default || target->state == Enum::EntityState::Activated) &&
            (targetKind->IsA<Actor::SO_EntityLogic_Breakable>() ||
             targetKind->IsA<Actor::SO_EntityLogic_Explosive>() ||
             targetKind->IsA<Actor::SO_EntityLogic_Rock>()))
            type = ActionResultType::Push;
        return {type, target};
    } catch (const std::exception& e) {
        // The reasons never reach the player: a turn that cannot run is simply a failed turn. The log keeps
        // them, as they point at broken content or a caller's mistake.
        Engine::Log::Warning(std::string("Turn failed: ") + e.what());
    } catch (...) {
        Engine::Log::Warning("Turn failed: a non-standard exception");
    }
    map.DropCellIndex();
    return Data::ActionResult::Failed();
}

} // namespace Tovrin::Core::Puzzle::Entity::Logic

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Entity::Logic {

void SO_EntityLogicHandler::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    // Reading replaces the list behind the table's back, hence the rebuild. OnLoaded repeats it,
    // which picks up the hashes the kinds hold by then.
    r.Field("logicList", logicList);
    if (r.IsReading())
        RebuildIndex();
}

ENGINE_REGISTER(SO_EntityLogicHandler);

} // namespace Tovrin::Core::Puzzle::Entity::Logic
