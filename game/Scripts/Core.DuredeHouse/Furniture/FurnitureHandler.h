#pragma once

#include <optional>

#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureState.h"
#include "platform/engine/Behaviour.h"

namespace Tovrin::Core::DuredeHouse::Craft::Scriptable {
class SO_FurnitureData;
}

namespace Tovrin::Core::DuredeHouse::Furniture {

class FurnitureBrain;

/// A piece (or an exclusive set of pieces) in the house scene: shows its saved state on entry, previews
/// a piece for the craft menu and shows or hides it when it is placed or unplaced.
class FurnitureHandler : public Engine::Behaviour {
public:
    using Data = Craft::Scriptable::SO_FurnitureData;

    /// The cat-usable part of the piece, or none.
    virtual FurnitureBrain* Brain() const = 0;
    virtual bool IsSameData(const Data* other) const = 0;
    /// Applies the saved state; true when the piece is shown as placed.
    virtual bool Initialize() = 0;
    virtual void TogglePreview(const Data* target, bool enable) = 0;
    virtual void ToggleActive(const Data* target, bool enable) = 0;

    /// The stored state of a piece, none without a house holder or a record.
    static std::optional<Craft::Enum::FurnitureState> StoredState(const Data& data);
    /// Whether a house holder exists to ask.
    static bool HasHouseHolder();
};

} // namespace Tovrin::Core::DuredeHouse::Furniture
