#pragma once

#include <vector>

#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/NextState.h"
#include "platform/engine/Asset.h"
#include "platform/engine/Math/Vector2.h"

namespace Tovrin::Core::DuredeHouse::CatFSM {
class CatBrain;
}
namespace Skeletal {
class AnimationReferenceAsset;
}

namespace Tovrin::Core::DuredeHouse::CatFSM::State {

/// One state of a cat: plays an animation for a while, then picks the next state from a weighted list.
class CatStateSO : public Engine::Asset {
public:
    CatStateSO();

    const Skeletal::AnimationReferenceAsset* AnimRef() const { return animRef; }

    virtual void OnStart(CatBrain& catBrain) const;
    /// True once the state is done.
    virtual bool OnUpdate(CatBrain& catBrain) const;
    /// The next state (possibly this one).
    virtual const CatStateSO* OnEnd(CatBrain& catBrain) const;

    void Reflect(Engine::Reflector& r) override;

    const Skeletal::AnimationReferenceAsset* animRef = nullptr;
    int trackId = 0;
    bool loop = false;
    /// Seconds a looping state lasts, drawn uniformly; a one-shot state lasts its animation.
    Engine::Vector2 durationRange{1.0f, 3.0f};
    std::vector<Architecture::NextState> nextStates;
};

} // namespace Tovrin::Core::DuredeHouse::CatFSM::State
