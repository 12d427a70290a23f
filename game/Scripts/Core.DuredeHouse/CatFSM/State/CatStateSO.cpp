/*
 * Runs one state of a cat: starting it plays the animation and arms the cat's game timer, updating
 * waits for that timer, and ending draws the next state by weight. The methods are const and keep
 * running data on the CatBrain, so several cats can be in the same asset at once. OnStart must
 * come before OnUpdate, which only reads the timer.
 */
#include "game/Scripts/Core.DuredeHouse/CatFSM/State/CatStateSO.h"

#include "game/Scripts/Core.DuredeHouse/CatFSM/CatBrain.h"
#include "game/Scripts/Core.DuredeHouse/CatFSM/Utility/CatSkeleton.h"
#include "platform/engine/Random.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/skeletal/AnimationReferenceAsset.h"

namespace Tovrin::Core::DuredeHouse::CatFSM::State {

ENGINE_REGISTER(CatStateSO);

CatStateSO::CatStateSO() : nextStates(1) {}

void CatStateSO::Reflect(Engine::Reflector& r) {
    Asset::Reflect(r);
    r.Field("animRef", animRef);
    r.Field("trackId", trackId);
    r.Field("loop", loop);
    r.Field("durationRange", durationRange);
    r.Field("nextStates", nextStates);
}

void CatStateSO::OnStart(CatBrain& cat) const {
    Utility::CatSkeleton::Set(cat.Animator(), trackId, animRef, loop);
    // A one-shot is timed by the cat's own animation of that name, and gets 0 when there is none.
    const float t = loop ? Engine::Random::Range(durationRange.x, durationRange.y)
                         : Utility::CatSkeleton::Duration(cat.Animator(), animRef);
    cat.GameTimer().Set(t);
}

bool CatStateSO::OnUpdate(CatBrain& cat) const {
    return cat.GameTimer().OnTime();
}

const CatStateSO* CatStateSO::OnEnd(CatBrain& cat) const {
    if (nextStates.empty())
        return this;
    std::vector<const Architecture::NextState*> candidates;
    float total = 0.0f;
    for (const auto& next : nextStates) {
        // Filtering before summing shares the whole chance among the states this cat may enter.
        if (next.state && next.probability > 0.0f &&
            Architecture::IsWithin(cat.CatType(), next.availableCatType)) {
            candidates.push_back(&next);
            total += next.probability;
        }
    }
    if (candidates.empty())
        return this;
    // With weights 1 and 3 the total is 4: a draw of 0.7 takes the first, 2.5 passes 1 and takes
    // the second.
    const float r = Engine::Random::Range(0.0f, total);
    float sum = 0.0f;
    for (const auto* next : candidates) {
        sum += next->probability;
        if (r <= sum)
            return next->state;
    }
    return this;
}

} // namespace Tovrin::Core::DuredeHouse::CatFSM::State
