#pragma once

#include <vector>

#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower {

/// Creates, once per level scene, the pet of every pet furniture piece that stands placed in the house.
class PetSpawnHandler : public Engine::Behaviour {
public:
    using Furniture = Core::DuredeHouse::Craft::Scriptable::SO_FurnitureData;

    /// One pet furniture piece and the pet it brings. Content keys tables by text, so the table from piece
    /// to pet is a list of pairs, in order.
    struct PetTemplate {
        const Furniture* furniture = nullptr;
        const Engine::Prefab* pet = nullptr;
        void Reflect(Engine::Reflector& r);
    };

    std::vector<PetTemplate> petTemplateDict;
    bool isInitialized = false;
    std::vector<Engine::Ref<Engine::GameObject>> petInstances;

    void InstantiatePets();

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower
