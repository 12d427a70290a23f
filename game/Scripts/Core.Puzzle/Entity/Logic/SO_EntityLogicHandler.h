#pragma once

#include <array>
#include <vector>

#include "framework/Runtime/Data/Direction.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/ActionResult.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/MapData.h"
#include "platform/engine/Asset.h"

namespace Tovrin::Core::Puzzle::Entity::Logic {

class SO_EntityLogicCore;

/// The rule handler: the list of every kind a level may use, and the turn. It holds no state of play.
class SO_EntityLogicHandler : public Engine::Asset {
public:
    using MapData = Data::MapData;
    using EntityData = Data::EntityData;

    const std::vector<const SO_EntityLogicCore*>& LogicList() const { return logicList; }
    void SetLogicList(std::vector<const SO_EntityLogicCore*> list);

    /// The first kind in the list whose Hash equals the entity's logicHash; null for no entity or no match.
    const SO_EntityLogicCore* GetLogicOf(const EntityData* data) const {
        return data == nullptr ? nullptr : FindKind(data->logicHash);
    }
    /// New lists of the floor kinds, respectively the actor kinds, in list order.
    std::vector<const SO_EntityLogicCore*> Floors() const;
    std::vector<const SO_EntityLogicCore*> Actors() const;

    /// Runs the post actions once on a freshly copied board, as a level start does before play.
    void InitializeAction(MapData& map) const;
    /// One turn: the cat tries to step in `dir`. Never throws: a turn that cannot run (no direction, no
    /// player) or fails midway is (Failure, none), keeping whatever changes it already made; the reason
    /// goes to the log as a warning.
    Data::ActionResult StartAction(MapData& map, Brasko::Data::Direction dir) const;

    void OnLoaded() override { RebuildIndex(); }
    void Reflect(Engine::Reflector& r) override;

private:
    // Kinds by hash, first in list order winning; every entity of every turn is looked up here.
    static constexpr unsigned Slots = 256;
    struct Slot {
        int hash = 0;
        bool hasPostAction = false;
        const SO_EntityLogicCore* kind = nullptr;
    };

    const Slot* FindSlot(int hash) const {
        // The index is trusted only for the list it was built from.
        if (!indexed_ || indexedData_ != logicList.data() || indexedSize_ != logicList.size())
            return nullptr;
        unsigned s = static_cast<unsigned>(hash) % Slots;
        while (slots_[s].kind != nullptr) {
            if (slots_[s].hash == hash)
                return &slots_[s];
            s = (s + 1) % Slots;
        }
        return &empty_;
    }
    const SO_EntityLogicCore* FindKind(int hash) const {
        const Slot* slot = FindSlot(hash);
        return slot != nullptr ? slot->kind : FindKindLinear(hash);
    }
    const SO_EntityLogicCore* FindKindLinear(int hash) const;
    void RebuildIndex();
    void RunPostActions(MapData& map) const;

    std::vector<const SO_EntityLogicCore*> logicList;

    std::array<Slot, Slots> slots_{};
    Slot empty_{};
    const void* indexedData_ = nullptr;
    std::size_t indexedSize_ = 0;
    bool indexed_ = false;
};

} // namespace Tovrin::Core::Puzzle::Entity::Logic
