#pragma once

#include "game/Scripts/Core.DuredeHouse/CatFSM/State/CatStateSO.h"

namespace Tovrin::Core::DuredeHouse::CatFSM::State {

/// Walks the cat to a random point of its move area on the floor; done on arrival.
class CatStateSO_Move : public CatStateSO {
public:
    void OnStart(CatBrain& catBrain) const override;
    bool OnUpdate(CatBrain& catBrain) const override;
    const CatStateSO* OnEnd(CatBrain& catBrain) const override;

    void Reflect(Engine::Reflector& r) override;

    Engine::Vector2 moveSpeedRange{0.4f, 0.6f};
    float acceleration = 2.0f;
    /// The walk animation never slows below this factor.
    float animSpdMinScl = 0.2f;
    float animSpdMultiplier = 1.0f;
};

} // namespace Tovrin::Core::DuredeHouse::CatFSM::State
