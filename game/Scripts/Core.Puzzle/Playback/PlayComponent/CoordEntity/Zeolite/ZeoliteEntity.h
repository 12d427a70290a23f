#pragma once

#include <string>

#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CoordEntity/_Base/CoordEntityBase.h"
#include "platform/engine/Ref.h"
#include "platform/render/SortingGroup.h"
#include "platform/skeletal/SkeletonComponent.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Zeolite {

/// A collectible that carries one furniture piece: the first time in the game the player steps onto its
/// cell, the piece is earned for the house. It listens while it is enabled and not yet earned, so a
/// collectible switched off and on again can still be collected.
class ZeoliteEntity : public Base::CoordEntityBase {
public:
    using Furniture = Core::DuredeHouse::Craft::Scriptable::SO_FurnitureData;

    Engine::Ref<Engine::SortingGroup> sortingGroup;
    Engine::Ref<Skeletal::SkeletonComponent> skeleton;
    std::string idleAnim, earnAnim, afterEarnAnim;
    bool isEarned = false;
    const Furniture* furniture = nullptr;

    void OnPlayerCoordChanged(Engine::Vector2 coord) override;
    void PlayAfterEarnAnim();
    /// Bound in scene data (to an event of the earn animation): the collectible sinks to the floor.
    void ChangeSortingOrder();

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Skeletal::AnimationState* Anim() const;

    bool started_ = false;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Zeolite
