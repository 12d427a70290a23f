#pragma once

#include <span>
#include <vector>

#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "platform/engine/Asset.h"

namespace Tovrin::Core::Puzzle::Data {

/// The ordered main levels (progression works by index here) and the bonus levels (found by name).
class SO_LevelTable : public Engine::Asset {
public:
    std::span<const SO_LevelData* const> MainLevels() const { return mainLevels; }
    std::span<const SO_LevelData* const> BonusLevels() const { return bonusLevels; }
    void SetMainLevels(std::vector<const SO_LevelData*> v) { mainLevels = std::move(v); }
    void SetBonusLevels(std::vector<const SO_LevelData*> v) { bonusLevels = std::move(v); }

    void Reflect(Engine::Reflector& r) override;

private:
    std::vector<const SO_LevelData*> mainLevels;
    std::vector<const SO_LevelData*> bonusLevels;
};

} // namespace Tovrin::Core::Puzzle::Data
