#pragma once

#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFlag.h"
#include "platform/engine/Reflector.h"

namespace Tovrin::Core::DuredeHouse::CatFSM::State {
class CatStateSO;
}

namespace Tovrin::Core::DuredeHouse::CatFSM::Architecture {

/// One weighted transition of a cat state.
struct NextState {
    /// None disables the entry.
    const State::CatStateSO* state = nullptr;
    /// The cats the entry counts for.
    CatFlag availableCatType = CatFlag::All;
    /// The entry's weight; 0 or less disables it.
    float probability = 0.2f;

    void Reflect(Engine::Reflector& r) {
        r.Field("state", state);
        r.Field("availableCatType", availableCatType);
        r.Field("probability", probability);
    }
};

} // namespace Tovrin::Core::DuredeHouse::CatFSM::Architecture
