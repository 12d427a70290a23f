#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Runtime/Data/Direction.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/MapData.h"
#include "game/Scripts/Core.Puzzle/Entity/Enum/ActionResultType.h"
#include "game/Scripts/Core.Puzzle/Entity/Enum/EntityType.h"
#include "game/Scripts/Core.Puzzle/Entity/Enum/EntityWeight.h"
#include "platform/engine/Asset.h"

namespace Tovrin::Core::Puzzle::Entity::Logic {

class SO_EntityLogicHandler;

/// The asset of one entity kind: its identity and flags, and the five rule operations that its class
/// overrides. Kinds hold no state of play; everything they change lives in the board passed in, so one kind
/// serves any number of boards (the live one, history copies, the solver's).
///
/// Class tests come in two sorts and the rules say which: `IsA<T>()` accepts T and its subclasses (a
/// breakable is an explosive), `IsExactly<T>()` accepts T only. Every kind class declares its own
/// `ClassTag` and adds it in its constructor, so the most derived class is known without RTTI lookups.
class SO_EntityLogicCore : public Engine::Asset {
public:
    using MapData = Data::MapData;
    using EntityData = Data::EntityData;
    using Direction = Brasko::Data::Direction;
    using ActionResultType = Enum::ActionResultType;

    static constexpr std::uint32_t ClassTag = 0;

    ~SO_EntityLogicCore() override = default;

    const std::string& DisplayName() const { return DisplayName_; }
    const std::string& Uid() const { return uid; }
    int Hash() const { return Hash_; }
    int Limit() const { return Limit_; }
    Enum::EntityType Type() const { return Type_; }
    bool IsPlayer() const { return IsPlayer_; }
    bool IsGoal() const { return IsGoal_; }
    Enum::EntityWeight Weight() const { return Weight_; }
    /// The content path of the view template made for each entity of this kind; empty = no view.
    const std::string& ViewTemplate() const { return ViewTemplate_; }
    /// The editor icon for a state, or null when the state is negative or beyond the list.
    const std::string* GetGizmoTexture(Enum::EntityState state) const;

    void SetDisplayName(std::string v) { DisplayName_ = std::move(v); }
    void SetUid(std::string v) { uid = std::move(v); }
    void SetHash(int v) { Hash_ = v; }
    void SetLimit(int v) { Limit_ = v; }
    void SetType(Enum::EntityType v) { Type_ = v; }
    void SetIsPlayer(bool v) { IsPlayer_ = v; }
    void SetIsGoal(bool v) { IsGoal_ = v; }
    void SetWeight(Enum::EntityWeight v) { Weight_ = v; }
    void SetViewTemplate(std::string v) { ViewTemplate_ = std::move(v); }
    void SetGizmoTextures(std::vector<std::string> v) { gizmoTextures = std::move(v); }

    template <class T> bool IsA() const { return (classBits_ & T::ClassTag) == T::ClassTag; }
    template <class T> bool IsExactly() const { return exactTag_ == T::ClassTag; }

    /// Pushed by `actionBy` (null for the player's own push). Base: cannot be pushed.
    virtual ActionResultType OnPush(MapData& map, const SO_EntityLogicHandler& handler, EntityData* actionBy,
                                    EntityData& actionTo, Direction dir, int energy) const;
    /// `stepBy` enters `floor`'s cell. Base: cannot be stepped on.
    virtual ActionResultType OnStep(MapData& map, const SO_EntityLogicHandler& handler, EntityData* stepBy,
                                    EntityData& floor, Direction dir, int energy) const;
    /// Runs for every entity after every turn. Base: nothing.
    virtual void OnPostAction(MapData& map, const SO_EntityLogicHandler& handler, EntityData& actionTo) const;
    /// Answers a failed push. Base: the result unchanged.
    virtual ActionResultType OnPushFailed(MapData& map, const SO_EntityLogicHandler& handler,
                                          EntityData* actionBy, EntityData& actionTo, Direction dir,
                                          int energy, ActionResultType result) const;
    /// Whether `actionBy` may move this entity at all. Base: yes.
    virtual bool IsAbleToMove(const SO_EntityLogicHandler& handler, const EntityData* actionBy,
                              const EntityData& actionTo, Direction dir, int energy) const;
    /// False when OnPostAction is the base's (nothing), so the turn can skip the call.
    virtual bool HasPostAction() const { return false; }

    /// The charge-connectivity search from `actionTo`; stores the answer in its `isConnected`. A broken
    /// entity answers false and keeps its flag.
    bool CheckIsConnected(MapData& map, const SO_EntityLogicHandler& handler, EntityData& actionTo) const;

    void Reflect(Engine::Reflector& r) override;

protected:
    SO_EntityLogicCore() = default;
    void AddClassTag(std::uint32_t tag) {
        classBits_ |= tag;
        exactTag_ = tag;
    }

private:
    std::string DisplayName_;
    std::string uid;
    int Hash_ = 0;
    int Limit_ = 0;
    std::vector<std::string> gizmoTextures; // texture content paths, one per state
    Enum::EntityType Type_ = Enum::EntityType::Actor;
    bool IsPlayer_ = false;
    bool IsGoal_ = false;
    Enum::EntityWeight Weight_ = Enum::EntityWeight::Normal;
    std::string ViewTemplate_;

    std::uint32_t classBits_ = 0;
    std::uint32_t exactTag_ = 0;
};

} // namespace Tovrin::Core::Puzzle::Entity::Logic
