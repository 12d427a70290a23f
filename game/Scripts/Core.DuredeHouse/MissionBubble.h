#pragma once

#include <array>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
class Sprite;
} // namespace Engine
namespace Engine::UI {
class Image;
}
namespace Brasko::Utility {
class CustomButton;
}
namespace Brasko::Effect {
class SimpleFloatingEffect;
}
namespace Tovrin::Core::Puzzle::Data {
class SO_LevelData;
}
namespace Tovrin::Module::SaveLoad::Architecture {
class LevelProgress;
}
namespace Tovrin::Module::SaveLoad::SaveDataHolder {
class SaveDataHolder_House;
class SaveDataHolder_Level;
} // namespace Tovrin::Module::SaveLoad::SaveDataHolder

namespace Tovrin::Core::DuredeHouse::Mission {

/// One level on the mission map: cleared, next or locked, with the collectible still to find, and a
/// click that starts the level.
class MissionBubble : public Engine::Behaviour {
public:
    using Level = Puzzle::Data::SO_LevelData;
    using LevelHolder = Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Level;
    using HouseHolder = Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;

    /// A bonus level's place while its dependency is not cleared: past any main level.
    static constexpr int LockedBonusIndex = 10000;

    const Level* levelData = nullptr;
    bool isBonus = false;
    const Tovrin::Module::SaveLoad::Architecture::LevelProgress* progress = nullptr;
    int thisIndex = 0;
    bool isCleared = false;
    bool isCurrLevel = false;
    bool isNextLevel = false;
    bool isInteractable = false;
    std::string zeoliteName;
    bool zeoliteEnabled = false;
    Engine::Ref<Brasko::Utility::CustomButton> btn;
    Engine::Ref<Brasko::Effect::SimpleFloatingEffect> floatingEffect;
    Engine::Ref<Engine::UI::Image> pivotImg;
    Engine::Ref<Engine::GameObject> goalEffect;
    Engine::Ref<Engine::GameObject> checkmark;
    Engine::Ref<Engine::GameObject> zeolite;
    /// [0] an ordinary level, [1] a cleared one, [2] the next one.
    std::array<const Engine::Sprite*, 3> pivotSprites{};
    std::string puzzleScn = "Puzzle";

    /// Sets the bubble's state and look; true when it is the current level's.
    bool Init(LevelHolder* levelHolder, const HouseHolder* houseHolder, const Level* currLevel,
              const Level* nextLevel, int nextLevelIndex);
    void OnClickMoveLevel();

    void Reflect(Engine::Reflector& r) override;

private:
    int AvailabilityIndex(LevelHolder& levelHolder) const;
    void ShowCollectible(const HouseHolder* houseHolder);
};

} // namespace Tovrin::Core::DuredeHouse::Mission
