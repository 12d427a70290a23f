#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/Scripts/Core.Puzzle/Entity/Data/MapData.h"

namespace Tovrin::Core::Puzzle::Data {
class SO_LevelData;
}
namespace Tovrin::Core::Puzzle::Entity::Logic {
class SO_EntityLogicHandler;
}

namespace Tovrin::Core::Puzzle::LevelEditor {

/// The designers' level tool: validates, solves, plays and draws level assets and text boards with the
/// game's own rules and the shipped rule handler. Exit codes: 0 done, 1 problems found (validate) or no
/// solution (solve), 2 bad input (arguments, move letters, boards, unreadable files).
class LevelTool {
public:
    LevelTool(std::ostream& out, std::ostream& err);

    int Run(const std::vector<std::string>& args);
    static const char* Usage();

private:
    struct LoadedLevel {
        const Data::SO_LevelData* asset = nullptr;
        std::filesystem::path file; // the asset file, for --write
        std::string shown;          // how messages name it: as the user gave it, else relative to here
    };

    int Validate(const std::vector<std::string>& args);
    int Solve(const std::vector<std::string>& args);
    int Play(const std::vector<std::string>& args);
    int Show(const std::vector<std::string>& args);
    int Create(const std::vector<std::string>& args);

    const Entity::Logic::SO_EntityLogicHandler& Handler();
    LoadedLevel LoadLevel(const std::string& arg);
    LoadedLevel LoadLevelFile(const std::string& arg);
    void AddUnlistedLevels(std::vector<LoadedLevel>& levels);
    Entity::Data::MapData LoadBoardFile(const std::string& file);
    Entity::Data::MapData PlayableBoard(const LoadedLevel& level);
    /// The board a command works on: `--board FILE` or a level argument.
    std::optional<Entity::Data::MapData> BoardArgument(const std::vector<std::string>& args,
                                                       std::size_t first);
    static std::string Display(const std::filesystem::path& file);

    std::ostream& out_;
    std::ostream& err_;
    const Entity::Logic::SO_EntityLogicHandler* handler_ = nullptr;
    // Level files from outside the content folder, read once per run (reading again would replace them).
    std::map<std::filesystem::path, const Data::SO_LevelData*> external_;
};

} // namespace Tovrin::Core::Puzzle::LevelEditor
