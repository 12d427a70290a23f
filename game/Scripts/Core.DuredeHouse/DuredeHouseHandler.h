#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/shared/Variable.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class GameObject;
}
namespace Tovrin::Core::Puzzle::Data {
class SO_LevelData;
}
namespace Tovrin::SharedVariables {
class HouseReturnTypeVariable;
}

namespace Tovrin::Core::DuredeHouse {

namespace CatFSM {
class CatBrain;
}
namespace Epilogue {
class EpilogueHandler;
}
namespace Furniture {
class FurnitureBrain;
}

/// The house's controller: the entry when the scene starts (saved furniture, earned cats settling into
/// it, mission select, the level's house dialogue, the decorators), the epilogue trigger, and the start
/// and mission-select buttons.
class DuredeHouseHandler : public Engine::Behaviour {
public:
    void OnAfterDialogue();
    void OnAfterStart();
    void OnClickStartMission();
    void OnClickOpenMissionSelect();
    const Puzzle::Data::SO_LevelData* CurrentMaxLevel() const { return currMaxLevel; }
    const std::vector<Engine::Ref<Furniture::FurnitureBrain>>& Brains() const { return fBrains; }

    void Reflect(Engine::Reflector& r) override;

    const SharedVariables::HouseReturnTypeVariable* returnType = nullptr;
    Shared::BoolVariable* isInputLocked = nullptr;
    std::string puzzleScn;
    std::vector<Engine::Ref<CatFSM::CatBrain>> cats;
    Engine::Ref<Engine::GameObject> missionSelect;
    Engine::Ref<Epilogue::EpilogueHandler> epilogueHandler;
    const Puzzle::Data::SO_LevelData* currMaxLevel = nullptr;
    std::vector<Engine::Ref<Furniture::FurnitureBrain>> fBrains;

protected:
    void Start() override;
    void OnDisable() override;

private:
    void SetLocked(bool locked);
    /// Covers the screen and loads the puzzle scene; loads it at once without a transition.
    void GoToPuzzle();
};

} // namespace Tovrin::Core::DuredeHouse
