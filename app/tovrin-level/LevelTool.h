#pragma once

#include <filesystem>
#include <iosfwd>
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

namespace Tovrin::Tools {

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
        const Core::Puzzle::Data::SO_LevelData* asset = nullptr;
        std::filesystem::path file; // the asset file, for messages and --write
    };

    int Validate(const std::vector<std::string>& args);
    int Solve(const std::vector<std::string>& args);
    int Play(const std::vector<std::string>& args);
    int Show(const std::vector<std::string>& args);
    int Create(const std::vector<std::string>& args);

    const Core::Puzzle::Entity::Logic::SO_EntityLogicHandler& Handler();
    LoadedLevel LoadLevel(const std::string& arg);
    Core::Puzzle::Entity::Data::MapData LoadBoardFile(const std::string& file);
    /// The board a command works on: `--board FILE` or a level argument.
    std::optional<Core::Puzzle::Entity::Data::MapData> BoardArgument(const std::vector<std::string>& args,
                                                                     std::size_t first);
    std::vector<std::string> CheckLevel(const Core::Puzzle::Data::SO_LevelData& level);
    static std::string Display(const std::filesystem::path& file);

    std::ostream& out_;
    std::ostream& err_;
    const Core::Puzzle::Entity::Logic::SO_EntityLogicHandler* handler_ = nullptr;
};

} // namespace Tovrin::Tools
