/*
 * Declares the component that decides on each enable, from two lists of pieces and the house save,
 * whether the two optional tabs show.
 */
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}
namespace Brasko::Module::UI::Toggle {
class ToggleBtnGroup;
}
namespace Tovrin::Module::SaveLoad::SaveDataHolder {
class SaveDataHolder_House;
}

namespace Tovrin::Core::DuredeHouse::Craft {

namespace Scriptable {
class SO_FurnitureData;
}

/// Shows the Skin and Pet tabs only once one of their pieces has been earned.
class CraftCategoryManager : public Engine::Behaviour {
public:
    Engine::Ref<Brasko::Module::UI::Toggle::ToggleBtnGroup> btnGroup;
    Engine::Ref<Engine::GameObject> skinCategory;
    // An empty list keeps the tab hidden; null entries are skipped.
    std::vector<const Scriptable::SO_FurnitureData*> skinActiveFurnitureList;
    Engine::Ref<Engine::GameObject> petCategory;
    std::vector<const Scriptable::SO_FurnitureData*> petActiveFurnitureList;

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;

private:
    // Reads _houseDataHolder without fetching it, so OnEnable has to set that first.
    bool AnyEarned(const std::vector<const Scriptable::SO_FurnitureData*>& pieces) const;

    // Looked up in OnEnable while still unset, then kept for later enables.
    Engine::Ref<Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_House> _houseDataHolder;
};

} // namespace Tovrin::Core::DuredeHouse::Craft
