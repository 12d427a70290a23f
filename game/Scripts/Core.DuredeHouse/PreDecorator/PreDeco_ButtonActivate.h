#pragma once

#include "game/Scripts/Core.DuredeHouse/PreDecorator/Base/HousePreDecorator.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}
namespace Tovrin::Module::Dialogue::Architecture {
class DialogueSO;
}

namespace Tovrin::Core::DuredeHouse::PreDecorator {

/// Shows the hint-energy icon from a level on, and the craft button once the first furniture was found.
class PreDeco_ButtonActivate : public PostDecorator::Base::HousePreDecorator {
public:
    void OnPreHouseEnter(const Puzzle::Data::SO_LevelData* currMaxLevel) override;
    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::GameObject> heartIcon;
    Engine::Ref<Engine::GameObject> craftBtn;
    const Puzzle::Data::SO_LevelData* heatUnlockLevel = nullptr;
    const Module::Dialogue::Architecture::DialogueSO* firstEarnedDialogue = nullptr;
};

} // namespace Tovrin::Core::DuredeHouse::PreDecorator
