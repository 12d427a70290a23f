#pragma once

#include "platform/engine/Behaviour.h"

namespace Tovrin::Core::Puzzle::Data {
class SO_LevelData;
}

namespace Tovrin::Core::DuredeHouse::PostDecorator::Base {

/// Runs once the house has become interactive (return tips, a guide bubble).
class HousePostDecorator : public Engine::Behaviour {
public:
    virtual void OnPostHouseEnter(const Puzzle::Data::SO_LevelData* currMaxLevel) = 0;
};

} // namespace Tovrin::Core::DuredeHouse::PostDecorator::Base
