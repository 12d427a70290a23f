#pragma once

#include <cstdint>

namespace Tovrin::Core::DuredeHouse::Architecture {

/// How the house is being entered, handed over by the scene that loads it. Nothing resets it during a run.
enum class HouseReturnType : std::int32_t {
    None = 0,                // the initial value
    HouseForced = 1,         // a level's clear goes to the house
    MissionSelectForced = 2, // a level's clear goes to level select
    House = 3,               // the settings popup's way back to the house
    MissionSelect = 4,       // the settings popup's way to mission select
};

} // namespace Tovrin::Core::DuredeHouse::Architecture
