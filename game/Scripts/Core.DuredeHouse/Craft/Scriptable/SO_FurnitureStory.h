#pragma once

#include <vector>

#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureStoryTarget.h"
#include "platform/engine/Asset.h"

namespace Tovrin::Module::Dialogue::Architecture {
class DialogueSO;
}

namespace Tovrin::Core::DuredeHouse::Craft::Scriptable {

class SO_FurnitureData;

/// A story told once a set of pieces is all crafted, by two speakers staged in the house.
class SO_FurnitureStory : public Engine::Asset {
public:
    std::vector<const SO_FurnitureData*> furnitureList;
    /// Its name is the story's shown-once key.
    const Tovrin::Module::Dialogue::Architecture::DialogueSO* dialogue = nullptr;
    Enum::FurnitureStoryTarget leftTarget = Enum::FurnitureStoryTarget::None;
    Enum::FurnitureStoryTarget rightTarget = Enum::FurnitureStoryTarget::None;

    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Core::DuredeHouse::Craft::Scriptable
