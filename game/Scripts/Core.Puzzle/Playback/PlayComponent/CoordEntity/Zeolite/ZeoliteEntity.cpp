/*
 * Turns the player's first arrival on one cell into an earned furniture piece. Start reads the
 * saved state and picks one of three ends: object switched off, after-earn animation, or listening
 * with the idle animation. While it listens, each player coordinate is compared with targetCoord;
 * a match ends listening, records the piece in the house save, notifies PlayerZeoliteHandler and
 * swaps the animation. isEarned and started_ decide whether a later enable listens again.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CoordEntity/Zeolite/ZeoliteEntity.h"

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Core.Puzzle/Playback/Configs/EntitySortingOrder.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CoordEntity/Zeolite/PlayerZeoliteHandler.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Zeolite {

ENGINE_REGISTER(ZeoliteEntity);

using Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;

void ZeoliteEntity::Reflect(Engine::Reflector& r) {
    CoordEntityBase::Reflect(r);
    r.Field("sortingGroup", sortingGroup);
    r.Field("skeleton", skeleton);
    r.Field("idleAnim", idleAnim);
    r.Field("earnAnim", earnAnim);
    r.Field("afterEarnAnim", afterEarnAnim);
    r.Field("isEarned", isEarned);
    r.Field("furniture", furniture);
    r.Method("ChangeSortingOrder", &ZeoliteEntity::ChangeSortingOrder);
}

Skeletal::AnimationState* ZeoliteEntity::Anim() const {
    auto* s = skeleton.Get();
    return s ? s->GetAnimationState() : nullptr;
}

void ZeoliteEntity::Start() {
    started_ = true;
    // Without a furniture key there is nothing to look up or earn, so the object goes inactive
    // before it ever listens.
    if (!furniture || furniture->NameKey().empty()) {
        GetGameObject()->SetActive(false);
        return;
    }
    const auto* house = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<SaveDataHolder_House>();
    const auto state = house ? house->GetFurnitureState(furniture->NameKey()) : std::nullopt;
    // A missing house save or a piece with no entry gives nullopt, which counts as not earned.
    if (state && *state != SaveDataHolder_House::FurnitureState::NotEarned) {
        isEarned = true;
        PlayAfterEarnAnim();
        return;
    }
    isEarned = false;
    // The cell comes from where the object stands and replaces any targetCoord set in scene data:
    // a position of (2.9, 5.1) gives (3, 5).
    const Engine::Vector3 at = GetTransform()->Position();
    targetCoord = {Engine::Mathf::RoundToInt(at.x), Engine::Mathf::RoundToInt(at.y)};
    Listen();
    if (auto* state0 = Anim(); state0 && !idleAnim.empty())
        state0->SetAnimation(0, idleAnim, true);
}

void ZeoliteEntity::OnEnable() {
    // Before its start the collectible has not decided yet; after it, an enable listens again.
    if (started_ && !isEarned && furniture)
        Listen();
}

void ZeoliteEntity::OnDisable() {
    StopListening();
}

void ZeoliteEntity::OnPlayerCoordChanged(Engine::Vector2 coord) {
    if (isEarned)
        return;
    if (!Engine::Mathf::Approximately(coord.x, static_cast<float>(targetCoord.x)) ||
        !Engine::Mathf::Approximately(coord.y, static_cast<float>(targetCoord.y)))
        return;
    // Set before the save and the handler are called, so another coordinate event cannot earn the
    // piece a second time.
    isEarned = true;
    StopListening();
    if (auto* house = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<SaveDataHolder_House>())
        house->EarnFurniture(furniture->NameKey());
    PlayerZeoliteHandler::OnEarn(furniture);
    if (auto* state = Anim(); state && !earnAnim.empty())
        if (auto entry = state->SetAnimation(0, earnAnim, false))
            entry->SetMixDuration(0.0f, 0.0f);
    PlayAfterEarnAnim();
}

// Queues on track 0 rather than replacing it, so a running earn animation plays out first. An
// empty name queues an empty animation instead.
void ZeoliteEntity::PlayAfterEarnAnim() {
    Skeletal::AnimationState* state = Anim();
    if (!state)
        return;
    if (afterEarnAnim.empty()) {
        state->AddEmptyAnimation(0, 0.0f, 0.0f);
        return;
    }
    state->AddAnimation(0, afterEarnAnim, false, 0.0f);
}

void ZeoliteEntity::ChangeSortingOrder() {
    if (auto* group = sortingGroup.Get())
        group->SetSortingOrder(static_cast<int>(Configs::EntitySortingOrder::FloorSurface));
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Zeolite
