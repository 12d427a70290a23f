#pragma once

#include "platform/engine/Math/Vector3.h"

namespace Tovrin::Core::DuredeHouse::Furniture {

/// Where a liked use of furniture sends its heart: the hint-energy handler of the house implements it,
/// and a house without one gives no heart.
class IHeartSpawner {
public:
    virtual ~IHeartSpawner() = default;
    /// One heart from a point of the house's world.
    virtual void OnGainWorldPos(Engine::Vector3 pos) = 0;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture
