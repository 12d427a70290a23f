/*
 * Spawns pets from a table that pairs furniture with prefabs, using the house save to decide which
 * pieces count. InstantiatePets has to be called from outside, and only its first call has an
 * effect.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Follower/PetSpawnHandler.h"

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower {

ENGINE_REGISTER(PetSpawnHandler);

using Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;

void PetSpawnHandler::PetTemplate::Reflect(Engine::Reflector& r) {
    r.Field("furniture", furniture);
    r.Field("pet", pet);
}

void PetSpawnHandler::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("petTemplateDict", petTemplateDict);
}

void PetSpawnHandler::InstantiatePets() {
    if (isInitialized)
        return;
    // Set before the save is fetched, so a first call without a house save also uses up the one
    // attempt.
    isInitialized = true;
    const auto* house = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<SaveDataHolder_House>();
    if (!house)
        return;
    for (const auto& [furniture, pet] : petTemplateDict) {
        if (!furniture || !pet)
            continue;
        const auto state = house->GetFurnitureState(furniture->NameKey());
        // A piece with no saved state compares unequal to Placed and is skipped, just like one
        // earned but not placed.
        if (state != SaveDataHolder_House::FurnitureState::Placed)
            continue;
        Engine::GameObject* copy =
            Engine::Instantiate(pet, GetTransform()->Position(), Engine::Quaternion::Identity());
        // Makes the copy active even if its prefab is stored inactive.
        copy->SetActive(true);
        petInstances.emplace_back(copy);
    }
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Follower
