/*
 * Shows which neighbouring cells hold a live explosive block by running one looping animation per
 * direction, each on its own track. Both OnInitialize and OnUpdate let the base work first and
 * then recheck all four sides against the map; they differ only in the delay, which is 0 for a
 * state shown at once.
 */
#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Charge.h"

#include "framework/Runtime/Extensions/DirectionExtension.h"
#include "framework/Runtime/Skeletal/Extensions/SkeletalAnimationExtension.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

ENGINE_REGISTER(EntityGraphic_Charge);

using Brasko::Extensions::DirectionExtension;
using Brasko::Skeletal::Extensions::SkeletalAnimationExtension;

namespace {

constexpr float ClearMix = 0.2f;

} // namespace

void EntityGraphic_Charge::Reflect(Engine::Reflector& r) {
    EntityGraphic::Reflect(r);
    r.Field("dirAnim", dirAnim);
}

void EntityGraphic_Charge::OnInitialize(MapData& currMap, const EntityData& currData) {
    EntityGraphic::OnInitialize(currMap, currData);
    SetDirectionAnimation(currMap, currData, 0.0f);
}

void EntityGraphic_Charge::OnUpdate(const EntityData& prevData, const EntityData& currData, Direction dir,
                                    const TweenConfig& tweenConfig, ActionResultType actionResultType,
                                    Engine::Vector2Int currPlayerCoord, Engine::Vector2Int prevPlayerCoord,
                                    MapData& currMap) {
    EntityGraphic::OnUpdate(prevData, currData, dir, tweenConfig, actionResultType, currPlayerCoord,
                            prevPlayerCoord, currMap);
    // Long player moves take longer, and the link waits for them: with a factor of 0.5 and a 0.2 s
    // duration, three cells give 2 * 0.2 = 0.4 s.
    SetDirectionAnimation(currMap, currData,
                          GetDistanceDelayMultiplier(prevPlayerCoord, currPlayerCoord) *
                              tweenConfig.duration);
}

// New links wait for `delay`, while lost ones start fading at once over ClearMix.
void EntityGraphic_Charge::SetDirectionAnimation(MapData& map, const EntityData& data, float delay) {
    Skeletal::AnimationState* state = Anim();
    if (!state)
        return;
    for (Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
        const auto i = static_cast<std::size_t>(d);
        const bool linked = GetExplosiveOnCoord(map, data.coord + DirectionExtension::ToVector(d)) != nullptr;
        // A short `dirAnim` list or an empty name counts as no link, so the track is cleared
        // instead of being read out of range.
        if (linked && i < dirAnim.size() && !dirAnim[i].empty())
            SkeletalAnimationExtension::AddAnimationWithoutDuplication(*state, DirTrack(d), dirAnim[i], true,
                                                                       delay);
        else
            state->SetEmptyAnimation(DirTrack(d), ClearMix);
    }
}

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
