#pragma once

#include "platform/engine/Behaviour.h"

namespace Tovrin::Core::Puzzle::Data {
class SO_LevelData;
}

namespace Tovrin::Core::DuredeHouse::PostDecorator::Base {

/// Adjusts the house scene before the entry (which buttons exist).
class HousePreDecorator : public Engine::Behaviour {
public:
    virtual void OnPreHouseEnter(const Puzzle::Data::SO_LevelData* currMaxLevel) = 0;
};

} // namespace Tovrin::Core::DuredeHouse::PostDecorator::Base
