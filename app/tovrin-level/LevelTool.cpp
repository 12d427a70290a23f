/*
 * Runs one command of the level tool and turns its outcome into an exit code. Run picks the
 * command from args[0]; the command reads its flags and positional arguments from the same list,
 * loads a level asset or a text board, applies the rule handler to it and writes the result to
 * out_. Helpers report bad input by throwing, and Run turns what reaches it into a line on err_
 * and exit code 2, while Validate catches load errors itself and counts them as problems. Two
 * caches last as long as the tool: the rule handler, loaded on first use, and the level files read
 * from outside the content folder.
 */
#include "app/tovrin-level/LevelTool.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <set>

#include "framework/Runtime/Data/Direction.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"
#include "game/Scripts/Core.Puzzle/Entity/Data/EntityDataCodec.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicCore.h"
#include "game/Scripts/Core.Puzzle/Entity/Logic/SO_EntityLogicHandler.h"
#include "game/Scripts/Core.Puzzle/Entity/Utility/BoardText.h"
#include "game/Scripts/Core.Puzzle/LevelEditor/LevelJson.h"
#include "game/Scripts/Core.Puzzle/LevelEditor/LevelSolver.h"
#include "game/Scripts/Core.Puzzle/LevelEditor/LevelValidator.h"
#include "platform/data/Assets.h"
#include "platform/engine/ContentError.h"
#include "platform/engine/RegularFile.h"

namespace Tovrin::Core::Puzzle::LevelEditor {

using Brasko::Data::Direction;
using Data::SO_LevelData;
using Data::SO_LevelTable;
using Entity::Data::EntityData;
using Entity::Data::MapData;
using Entity::Enum::ActionResultType;
using Entity::Logic::SO_EntityLogicHandler;
using Entity::Utility::BoardText;

namespace {

constexpr const char* HandlerPath = "Puzzle/EntityLogicHandler";
// AddUnlistedLevels scans the folder this path resolves to, so moving the table to another folder
// moves that scan too.
constexpr const char* TablePath = "Levels/LevelTable";

// A problem with what the user gave us: reported on stderr, exit 2.
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An unknown letter gives nullopt instead of throwing, so that Play can name the position of the
// bad letter.
std::optional<Direction> MoveOf(char c) {
    switch (c) {
    case 'L':
    case 'l':
        return Direction::Left;
    case 'R':
    case 'r':
        return Direction::Right;
    case 'U':
    case 'u':
        return Direction::Up;
    case 'D':
    case 'd':
        return Direction::Down;
    default:
        return std::nullopt;
    }
}

// The four letters are ones MoveOf accepts, so a route printed by solve can be passed back to play
// --moves as it stands.
char LetterOf(Direction d) {
    switch (d) {
    case Direction::Left:
        return 'L';
    case Direction::Right:
        return 'R';
    case Direction::Up:
        return 'U';
    case Direction::Down:
        return 'D';
    default:
        return '?';
    }
}

std::string MovesText(const std::vector<Direction>& moves) {
    std::string s;
    for (Direction d : moves)
        s += LetterOf(d);
    return s;
}

// The value after `flag`, if the flag is there.
std::optional<std::string> FlagValue(const std::vector<std::string>& args, const std::string& flag) {
    // The bound keeps args[i + 1] in range and holds for an empty list too. The first occurrence
    // of a flag wins.
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == flag)
            return args[i + 1];
    }
    // Reached when the flag is absent or stands last. With {"solve", "a", "--max-steps"} the loop
    // above looks at indexes 0 and 1 only, so the flag is found here and refused for want of a
    // value.
    for (const std::string& a : args) {
        if (a == flag)
            throw InputError(flag + " needs a value");
    }
    return std::nullopt;
}

bool HasFlag(const std::vector<std::string>& args, const std::string& flag) {
    for (const std::string& a : args) {
        if (a == flag)
            return true;
    }
    return false;
}

// Arguments that are neither flags nor flag values.
std::vector<std::string> Positional(const std::vector<std::string>& args, std::size_t first,
                                    std::initializer_list<const char*> valued) {
    // Each flag that takes a value must be in `valued`, or its value is collected as a positional
    // argument. For {"play", "Levels/Level_01", "--moves", "LRU", "--json"} with first = 1 and
    // "--moves" in `valued`, the result is just "Levels/Level_01".
    std::vector<std::string> found;
    for (std::size_t i = first; i < args.size(); ++i) {
        bool takesValue = false;
        for (const char* f : valued)
            takesValue = takesValue || args[i] == f;
        if (takesValue) {
            // Steps over the value, and the loop's own increment then moves past it to the next
            // argument.
            ++i;
            continue;
        }
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // "--" prefix; a name with "--" further in still counts as positional.
        if (args[i].rfind("--", 0) == 0)
            continue;
        found.push_back(args[i]);
    }
    return found;
}

// Besides the sign, this checks that the whole text was used: stoi reads "12x" as 12 with used =
// 2, which differs from the size 3, so it is refused.
int ParseCount(const std::string& text, const std::string& flag) {
    try {
        std::size_t used = 0;
        const int n = std::stoi(text, &used);
        if (used == text.size() && n >= 0)
            return n;
    } catch (const std::exception&) {
    }
    // Reached from each kind of failure: text that is no number, a value too large for int (both
    // thrown by stoi and swallowed above), trailing characters and negative numbers.
    throw InputError(flag + " takes a whole number of 0 or more, not \"" + text + "\"");
}

} // namespace

LevelTool::LevelTool(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

const char* LevelTool::Usage() {
    return "usage: tovrin-level COMMAND ...\n"
           "  validate [LEVEL...]       check the given levels, or every level of the shipped level table:\n"
           "                            each loads, has a player and a goal of known kinds, names are "
           "distinct,\n"
           "                            and solutions[0] clears it within stepLimit; one line per problem\n"
           "  solve LEVEL [--max-steps N] [--write]\n"
           "                            search the board breadth first over distinct boards, following "
           "successful\n"
           "                            turns only, to a depth of N (default: stepLimit; 0 = no bound).\n"
           "                            A solution is a distinct cleared end board, reached by its shortest "
           "moves;\n"
           "                            'solutions' counts them, 'steps' gives the fewest and the most moves "
           "among\n"
           "                            those shortest routes; 'explored' counts the boards produced by "
           "successful\n"
           "                            turns, 'distinct' the different ones. --write stores solutions (up "
           "to 10,\n"
           "                            shortest first), solutionStepMin, solutionStepMax and solutionCount\n"
           "  play (LEVEL | --board FILE) --moves MOVES [--json]\n"
           "                            play moves (letters L R U D, any case) from the level start\n"
           "  show (LEVEL | --board FILE)\n"
           "                            print the board as text\n"
           "  create LEVEL --board FILE [--name TEXT] [--step-limit N] [--note TEXT]\n"
           "                            write a new level asset with default fields and the given board\n"
           "LEVEL is a level asset file (content/Levels/Level_01.json) or a content path (Levels/Level_01).\n"
           "Text boards: 7 lines (top is y = 6) of 10 cells separated by one space; a cell is a floor\n"
           "('_' floor, 'h' hole, 'i' ice, '#' none) then its actors ('P' player, 'G' goal, 'R' rock,\n"
           "'E' explosive, 'B' breakable, 'C' charge, 'L' lock; 'r' 'e' 'b' fallen), each optionally marked\n"
           "'+' (activated) or '*' (broken).\n";
}

// Asking for help succeeds and prints to out_, while a call without arguments is an error: the
// same text goes to err_ with exit code 2.
int LevelTool::Run(const std::vector<std::string>& args) {
    if (args.empty() || args[0] == "--help" || args[0] == "help") {
        (args.empty() ? err_ : out_) << Usage();
        return args.empty() ? 2 : 0;
    }
    // The codes a command returns pass through unchanged; 2 comes from the handlers below, so a
    // command can throw at any depth to give up.
    try {
        const std::string& command = args[0];
        if (command == "validate")
            return Validate(args);
        if (command == "solve")
            return Solve(args);
        if (command == "play")
            return Play(args);
        if (command == "show")
            return Show(args);
        if (command == "create")
            return Create(args);
        // Thrown inside the try, so the usage text follows the message on err_ and the exit code
        // is 2.
        throw InputError("unknown command \"" + command + "\"\n" + Usage());
    } catch (const InputError& e) {
        err_ << "tovrin-level: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        err_ << "tovrin-level: " << e.what() << "\n";
        return 2;
    }
}

// Commands that never apply the rules, or that fail before doing so, do not load the handler
// asset.
const SO_EntityLogicHandler& LevelTool::Handler() {
    if (handler_ == nullptr)
        handler_ = Engine::Assets::Load<SO_EntityLogicHandler>(HandlerPath);
    return *handler_;
}

std::string LevelTool::Display(const std::filesystem::path& file) {
    // With an error code, a failure to work out the relative path falls back to the path as given
    // instead of throwing while a message is being built.
    std::error_code ec;
    const auto rel = std::filesystem::proximate(file, ec);
    return ec ? file.string() : rel.string();
}

// An existing regular file wins over a content path of the same spelling; only when there is no
// such file is the argument looked up in the content folder.
LevelTool::LoadedLevel LevelTool::LoadLevel(const std::string& arg) {
    if (const std::string problem = Engine::RegularFile::TypeProblem(arg); !problem.empty())
        throw InputError(arg + ": " + problem);
    // The error code overload makes a name that cannot be looked up count as "not a file", so the
    // content path lookup still gets its turn.
    std::error_code ec;
    if (std::filesystem::is_regular_file(arg, ec))
        return LoadLevelFile(arg);
    LoadedLevel loaded;
    loaded.file = Engine::Assets::FindFile(arg);
    if (loaded.file.empty())
        throw InputError(arg + ": no such level file or content path");
    loaded.asset = Engine::Assets::Load<SO_LevelData>(arg);
    loaded.shown = Display(loaded.file);
    return loaded;
}

// A level named by its file: errors in that file name it as given (a file inside the content folder would
// otherwise be named by its content path); errors in the files it refers to keep their own names.
LevelTool::LoadedLevel LevelTool::LoadLevelFile(const std::string& arg) {
    LoadedLevel loaded;
    // The absolute form serves as the key in external_ and is needed for the comparison below,
    // which works on the path names alone and has to start from the same root on both sides.
    loaded.file = std::filesystem::absolute(arg);
    loaded.shown = arg;
    const auto rel = loaded.file.lexically_relative(std::filesystem::absolute(Engine::Assets::ContentRoot()));
    // With the root /g/content, /g/content/Levels/a.json becomes Levels/a.json and is inside,
    // while /g/tmp/a.json becomes ../tmp/a.json and is outside. An empty result means no relative
    // path exists, which also counts as outside.
    const bool inContent = !rel.empty() && *rel.begin() != "..";
    const std::string contentPath = Engine::Assets::ContentPathOf(loaded.file);
    // The name under which a ContentError would refer to this very file. It differs by branch, and
    // the handler below uses it to tell errors in this file from errors in files it refers to.
    std::string ownLabel;
    try {
        if (inContent) {
            ownLabel = contentPath + ".json";
            // Loading by content path goes through the same lookup as levels named by the table,
            // instead of adding the file as a separate asset.
            loaded.asset = Engine::Assets::Load<SO_LevelData>(contentPath);
        } else if (auto known = external_.find(loaded.file); known != external_.end()) {
            // The same outside file named again in one run reuses the asset, so pointers held by
            // levels loaded earlier keep referring to it.
            loaded.asset = known->second;
        } else {
            ownLabel = arg;
            auto path = loaded.file;
            // The asset is registered under its path without the extension: /tmp/a.json becomes
            // /tmp/a.
            path.replace_extension();
            const std::string text = Engine::ReadContentText(loaded.file, arg);
            Engine::Asset* a = Engine::Assets::AddFromJson(path.string(), text, arg);
            loaded.asset = dynamic_cast<const SO_LevelData*>(a);
            if (loaded.asset == nullptr)
                throw InputError(arg + ": not a level asset (SO_LevelData)");
            // Stored only after the type check, so a file that is not a level is not remembered as
            // one.
            external_[loaded.file] = loaded.asset;
        }
    } catch (const Engine::ContentError& e) {
        // An error that names another file is passed on untouched, because putting `arg` on it
        // would send the user to the wrong file.
        if (e.File() != ownLabel)
            throw;
        // Same object path, field and problem, with only the file name replaced by what the user
        // typed.
        throw Engine::ContentError(arg, e.ObjectPath(), e.Field(), e.Problem());
    } catch (const InputError&) {
        // Without this handler the next one would catch the InputError thrown above and put `arg`
        // in front of a message that already starts with it.
        throw;
    } catch (const std::exception& e) {
        // Anything else that reading the file threw still belongs to the file.
        throw InputError(arg + ": " + e.what());
    }
    return loaded;
}

MapData LevelTool::LoadBoardFile(const std::string& file) {
    // Read outside the try: only parse errors need the line and column added below.
    const std::string text = Engine::ReadContentText(file, file);
    try {
        return BoardText::Parse(text, Handler());
    } catch (const BoardText::ParseError& e) {
        // Builds file:line:column: message. The text of what() is cut after its first ": ", so "x:
        // y" contributes "y" and the position is not printed twice.
        throw InputError(file + ":" + std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + ": " +
                         std::string(e.what()).substr(std::string(e.what()).find(": ") + 2));
    }
}

// Shared by play and show. --board takes precedence over a level argument, and nullopt means there
// was not exactly one level, which leaves the wording of the error to the command.
std::optional<MapData> LevelTool::BoardArgument(const std::vector<std::string>& args, std::size_t first) {
    if (auto board = FlagValue(args, "--board"))
        return LoadBoardFile(*board);
    // --board need not be listed, as it is known to be absent here; --json takes no value and is
    // skipped for its "--" prefix.
    const auto levels = Positional(args, first, {"--moves", "--max-steps"});
    if (levels.size() != 1)
        return std::nullopt;
    return PlayableBoard(LoadLevel(levels[0]));
}

// The rules step coordinates by one, so a board with an entity off it is refused before they run.
MapData LevelTool::PlayableBoard(const LoadedLevel& level) {
    MapData map(level.asset->map);
    // OffBoard returns a list of findings; the first is enough to refuse the board.
    if (const auto off = LevelValidator::OffBoard(map); !off.empty())
        throw InputError(level.shown + ": " + off.front());
    return map;
}

// The ending level is named by the level holder, not by the table: every level asset of the levels
// folder that no list names is checked too.
void LevelTool::AddUnlistedLevels(std::vector<LoadedLevel>& levels) {
    // Expects `levels` to hold the table's levels already. Both sides are compared as absolute
    // paths, so the way a path was written does not make a listed level appear twice.
    std::set<std::filesystem::path> listed;
    for (const LoadedLevel& level : levels)
        listed.insert(std::filesystem::absolute(level.file));
    const auto folder = Engine::Assets::FindFile(TablePath).parent_path();
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    // Directory iteration has no defined order; sorting keeps the order of the checks, and so of
    // the report, the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        if (listed.count(std::filesystem::absolute(file)))
            continue;
        const std::string path = Engine::Assets::ContentPathOf(file);
        // Loaded first as a plain asset because the folder also holds other kinds, such as the
        // level table; the cast leaves those out. A file that fails to load throws to Validate,
        // which ends the scan but keeps the levels added so far.
        if (dynamic_cast<SO_LevelData*>(Engine::Assets::Load(path)))
            levels.push_back({Engine::Assets::Load<SO_LevelData>(path), file, Display(file)});
    }
}

// Works in two phases: collect the levels, from the table or from the arguments, then check those
// that loaded. A level that fails to load adds to the problems and does not stop the rest, so the
// result is exit code 1, not 2.
int LevelTool::Validate(const std::vector<std::string>& args) {
    std::vector<std::string> names = Positional(args, 1, {});
    std::vector<LoadedLevel> levels;
    int problems = 0;
    auto report = [&](const std::string& where, const std::string& what) {
        out_ << where << ": " << what << "\n";
        ++problems;
    };
    if (names.empty()) {
        try {
            const auto* table = Engine::Assets::Load<SO_LevelTable>(TablePath);
            for (auto list : {table->MainLevels(), table->BonusLevels()}) {
                for (const SO_LevelData* level : list) {
                    // A null entry has to be dropped here, since the checks below dereference each
                    // asset.
                    if (level == nullptr) {
                        report(Display(Engine::Assets::FindFile(TablePath)), "a level entry is none");
                        continue;
                    }
                    const auto file = Engine::Assets::FindFile(level->Path());
                    levels.push_back({level, file, Display(file)});
                }
            }
            AddUnlistedLevels(levels);
        } catch (const Engine::ContentError& e) {
            out_ << e.what() << "\n"; // the error line names its file
            ++problems;
        }
    }
    // Does nothing when no names were given, so this and the table branch exclude each other.
    for (const std::string& name : names) {
        try {
            levels.push_back(LoadLevel(name));
        } catch (const std::exception& e) {
            // Printed without a prefix, since the messages LoadLevel builds already begin with the
            // argument.
            out_ << e.what() << "\n";
            ++problems;
        }
    }
    // Names must be unique among the levels of this run. The first holder of a name passes and
    // each later one is reported: three levels sharing a name give two problems, and naming one
    // level twice gives one.
    std::set<std::string> seen;
    for (const LoadedLevel& level : levels) {
        const std::string& where = level.shown;
        if (!seen.insert(level.asset->Name()).second)
            report(where, "name \"" + level.asset->Name() + "\" is used by another level");
        for (const std::string& p : LevelValidator::Check(*level.asset, Handler()))
            report(where, p);
    }
    // The summary goes to err_, which leaves only problem lines on out_ for scripts. Levels that
    // failed to load are not in the first number: of two names, one broken and one without
    // problems, it prints 1 level and 1 problem.
    err_ << levels.size() << " level(s) checked, " << problems << " problem(s)\n";
    return problems == 0 ? 0 : 1;
}

int LevelTool::Solve(const std::vector<std::string>& args) {
    const auto levels = Positional(args, 1, {"--max-steps"});
    if (levels.size() != 1)
        throw InputError("solve takes one LEVEL");
    const LoadedLevel level = LoadLevel(levels[0]);
    // Called only for its exception: a board with an entity off it must be refused before the
    // solver steps coordinates. The returned map is dropped, and the solver gets the asset's own
    // map.
    PlayableBoard(level);
    LevelSolver::Options options;
    // The level's own limit is the default; --max-steps replaces it, even with a larger value.
    options.maxSteps = level.asset->stepLimit;
    if (auto n = FlagValue(args, "--max-steps"))
        options.maxSteps = ParseCount(*n, "--max-steps");
    // A steady clock, so a change of the system time during a long search cannot distort the
    // duration.
    const auto t0 = std::chrono::steady_clock::now();
    const auto result = LevelSolver::Solve(level.asset->map, Handler(), options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    out_ << level.shown << "\n";
    if (result.solved)
        out_ << "shortest: " << result.stepMin << " moves " << MovesText(result.solutions[0]) << "\n";
    else
        out_ << "shortest: none within " << options.maxSteps << " moves\n";
    out_ << "solutions: " << result.solutionCount << " distinct end boards, steps " << result.stepMin << ".."
         << result.stepMax << "\n";
    out_ << "states: explored " << result.statesExplored << ", distinct " << result.distinctStates
         << ", turns " << result.turnsPlayed << (result.truncated ? " (stopped at the state cap)" : "")
         << ", " << seconds << " s\n";
    // Returns before --write is looked at, so a search without a solution leaves the level file as
    // it was.
    if (!result.solved)
        return 1;
    if (HasFlag(args, "--write")) {
        // Starts from the file's own JSON instead of the loaded asset, so that fields other than
        // the four set below are carried over.
        Engine::Json json = LevelJson::ReadFile(level.file);
        Engine::Json solutions = Engine::Json::array();
        for (const auto& moves : result.solutions) {
            Engine::Json dirs = Engine::Json::array();
            // Directions are stored as the numeric values of the enum, so renumbering Direction
            // would change the meaning of stored solutions.
            for (Direction d : moves)
                dirs.push_back(static_cast<int>(d));
            solutions.push_back({{"stepCount", static_cast<int>(moves.size())}, {"directions", dirs}});
        }
        json["solutionStepMin"] = result.stepMin;
        json["solutionStepMax"] = result.stepMax;
        // Taken from the search result and not from the length of the array, because the file
        // keeps only some of the solutions when there are many.
        json["solutionCount"] = result.solutionCount;
        json["solutions"] = solutions;
        LevelJson::WriteFile(level.file, json);
        out_ << "written to " << level.shown << "\n";
    }
    return 0;
}

int LevelTool::Play(const std::vector<std::string>& args) {
    const auto moves = FlagValue(args, "--moves");
    if (!moves)
        throw InputError("play needs --moves MOVES");
    std::vector<Direction> dirs;
    // All letters are checked before a board is loaded or a turn printed. Positions count from 1:
    // "LRX" fails with move 3 is 'X'. An empty text is accepted and plays no turns.
    for (std::size_t i = 0; i < moves->size(); ++i) {
        const auto d = MoveOf((*moves)[i]);
        if (!d)
            throw InputError("move " + std::to_string(i + 1) + " is '" + std::string(1, (*moves)[i]) +
                             "'; moves are L, R, U or D");
        dirs.push_back(*d);
    }
    auto source = BoardArgument(args, 1);
    if (!source)
        throw InputError("play takes one LEVEL or --board FILE");
    const bool json = HasFlag(args, "--json");
    const SO_EntityLogicHandler& handler = Handler();
    // Turns are played on this local map, which StartAction changes in place, so each turn starts
    // from the board the previous one left.
    MapData map(*source);
    // Has to come before the first turn, and runs even when there are no moves, so the printed
    // board is the initialized one.
    handler.InitializeAction(map);
    // The loop does not stop when a turn fails or the board is cleared: each letter gives exactly
    // one line of output, which lets a caller match lines to moves.
    for (std::size_t i = 0; i < dirs.size(); ++i) {
        const auto result = handler.StartAction(map, dirs[i]);
        const std::string dir(Brasko::Data::ToString(dirs[i]));
        const std::string type(Entity::Enum::ToString(result.type));
        if (json) {
            // Where the cat stands after the turn: a script that plays the moves waits longer after a slide.
            const auto* player = map.GetPlayer(handler).first;
            // "pushed" and "player" start as null and are filled in below when there is something
            // to report, so each line has the same keys.
            Engine::Json line = {{"turn", i + 1},
                                 {"dir", dir},
                                 {"type", type},
                                 {"pushed", nullptr},
                                 {"cleared", map.IsGameClear(handler)},
                                 {"player", nullptr}};
            if (player)
                line["player"] = {{"x", player->coord.x}, {"y", player->coord.y}};
            if (result.pushedActor != nullptr)
                line["pushed"] = result.pushedActor->guid;
            out_ << line.dump() << "\n";
        } else {
            // A "-" stands in when no actor was pushed, keeping the number of columns the same.
            out_ << (i + 1) << " " << dir << " " << type << " "
                 << (result.pushedActor != nullptr ? std::to_string(result.pushedActor->guid)
                                                   : std::string("-"))
                 << "\n";
        }
    }
    if (json) {
        std::string text = "{\"board\":{\"floors\":[";
        // A comma goes before each element except the first, so no trailing comma appears and an
        // empty list gives [].
        for (std::size_t i = 0; i < map.Floors().size(); ++i)
            text += (i ? "," : "") + map.Floors()[i].ToJson();
        text += "],\"actors\":[";
        for (std::size_t i = 0; i < map.Actors().size(); ++i)
            text += (i ? "," : "") + map.Actors()[i].ToJson();
        out_ << text << "]}}\n";
    } else {
        out_ << BoardText::Format(map, handler);
    }
    return 0;
}

int LevelTool::Show(const std::vector<std::string>& args) {
    auto board = BoardArgument(args, 1);
    if (!board)
        throw InputError("show takes one LEVEL or --board FILE");
    // Drawn without InitializeAction, so this is the board as stored, while play prints it after
    // initialization and the moves.
    out_ << BoardText::Format(*board, Handler());
    return 0;
}

int LevelTool::Create(const std::vector<std::string>& args) {
    // The flags with values are listed so that a name or note is not mistaken for a second LEVEL.
    const auto targets = Positional(args, 1, {"--board", "--name", "--step-limit", "--note"});
    const auto board = FlagValue(args, "--board");
    if (targets.size() != 1 || !board)
        throw InputError("create takes LEVEL --board FILE");
    // Used exactly as typed: no extension is added and the content folder is not searched.
    const std::filesystem::path file = targets[0];
    if (std::filesystem::exists(file))
        throw InputError(file.string() + ": already exists; create never overwrites a level");
    // The board and the options are read and checked before WriteFile at the end, so bad input
    // leaves no half-made level behind.
    const MapData map = LoadBoardFile(*board);

    // Every field at the default of a new asset, in field order, then the board.
    SO_LevelData defaults;
    Engine::Json json = Engine::ToJson(defaults);
    // The default map is removed and set again last, from the parsed board.
    json.erase("map");
    if (auto name = FlagValue(args, "--name"))
        json["displayName"] = *name;
    if (auto limit = FlagValue(args, "--step-limit"))
        json["stepLimit"] = ParseCount(*limit, "--step-limit");
    if (auto note = FlagValue(args, "--note"))
        json["note"] = *note;
    // One context is shared by both lists, floors first and then actors.
    Engine::SerialContext ctx;
    Engine::Json floors = Engine::Json::array();
    Engine::Json actors = Engine::Json::array();
    for (const EntityData& e : map.Floors())
        floors.push_back(Engine::Codec<EntityData>::Write(e, ctx));
    for (const EntityData& e : map.Actors())
        actors.push_back(Engine::Codec<EntityData>::Write(e, ctx));
    json["map"] = {{"hashCode", -1}, {"floors", floors}, {"actors", actors}};
    LevelJson::WriteFile(file, json);
    out_ << "created " << Display(file) << "\n";
    return 0;
}

} // namespace Tovrin::Core::Puzzle::LevelEditor
