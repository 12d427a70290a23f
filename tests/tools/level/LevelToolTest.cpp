/*
 * Runs the built level tool as a separate program and checks its exit codes, its two output
 * streams and the files it writes. The fixture gives each test a scratch folder, helpers that
 * write boards into it, and a runner that starts the program and returns what it printed. A
 * typical test writes a text board, runs one or more subcommands on it, then compares the output
 * as text or reads the resulting level back through LevelJson. Across the tests, exit code 0 means
 * success, 1 means problems found or no solution within the limit, and 2 means the input or
 * command was refused.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/Scripts/Core.Puzzle/LevelEditor/LevelJson.h"
#include "support/NamedPipe.h"

// The child process is handed this environment unchanged. POSIX leaves it to the program to
// declare the variable itself.
extern char** environ;

namespace {

using Tovrin::Core::Puzzle::LevelEditor::LevelJson;

// A code of -1 means the program did not start or did not exit normally. Real exit statuses run
// from 0 to 255, so the two cannot be confused.
struct ToolRun {
    int code;
    std::string out;
    std::string err;
};

// Copies the whole file with its newlines intact, which the exact comparisons below depend on. A
// missing or empty file gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The built tool, run as a program; a scratch folder for the files a test writes, named by process so that
// two test runs at once (two checkouts) never share one.
class LevelToolTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes googletest skip the test body, so a missing program is
        // reported once and not as a series of failed runs.
        ASSERT_TRUE(std::filesystem::exists(Program())) << Program() << " is not built";
        dir_ = std::filesystem::temp_directory_path() /
               ("tovrin-level-test-" + std::to_string(::getpid()) + "-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Process ids get reused, so a run that died before TearDown may have left a folder of the
        // same name. Clearing it first keeps stale files out of the test.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static std::filesystem::path Program() {
        return std::filesystem::path(TOVRIN_BINARY_DIR) / "app" / "tovrin-level";
    }

    // Runs the tool with `args` (no shell, so no quoting) and captures its exit code and both streams.
    ToolRun Tool(const std::vector<std::string>& args) {
        const std::string program = Program().string();
        const std::string outFile = (dir_ / "tool.out").string();
        const std::string errFile = (dir_ / "tool.err").string();
        // The array holds pointers into `program` and `args`, so both must outlive the spawn call.
        // posix_spawn takes non-const pointers, hence the casts, and the list has to end with a
        // null pointer.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptors 1 and 2 go to files, not pipes, so the parent can wait for the exit first
        // and read afterwards. A pipe nobody drains could fill up and block the child for good.
        // The file names are fixed, so one test must not have two runs going at once.
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // posix_spawn returns its error number directly. ADD_FAILURE is used because the fatal
        // ASSERT macros need a function returning void.
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << program;
            return {-1, "", ""};
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // WEXITSTATUS only has meaning after a normal exit, so a child killed by a signal is
        // reported as -1.
        ToolRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(outFile), ReadAll(errFile)};
        std::filesystem::remove(outFile);
        std::filesystem::remove(errFile);
        return run;
    }

    std::string Write(const std::string& name, const std::string& text) {
        const auto file = dir_ / name;
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before any tool run reads it.
        std::ofstream(file) << text;
        return file.string();
    }
    // Builds a board of seven rows, ten cells each, with `row3` at y = 3 and `#` everywhere else.
    // Rows are written from y = 6 down to y = 0, so `row3` lands on the fourth line of the file.
    std::string Board(const std::string& name, const std::string& row3) {
        std::string text;
        for (int y = 6; y >= 0; --y)
            text += (y == 3 ? row3 : std::string("# # # # # # # # # #")) + "\n";
        return Write(name, text);
    }

    std::filesystem::path dir_;
};

TEST_F(LevelToolTest, PlayJsonReportsEveryTurnAndTheFinalBoard) {
    const std::string board = Board("push.txt", "_P _R _ _G # # # # # #");
    const ToolRun run = Tool({"play", "--board", board, "--moves", "rRlx"});
    EXPECT_EQ(run.code, 2); // 'x' is no move: nothing is played
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("'x'"), std::string::npos);

    // Move letters work in either case. The player starts at x = 0 and the pushed piece at x = 1:
    // two moves right bring them to x = 2 and x = 3. The move up meets a `#` cell, so it is
    // reported as a Failure, the player stays put and the exit code is still 0.
    const ToolRun ok = Tool({"play", "--board", board, "--moves", "rRu", "--json"});
    ASSERT_EQ(ok.code, 0) << ok.err;
    const std::string expected =
        R"({"turn":1,"dir":"Right","type":"Push","pushed":105,"cleared":false,"player":{"x":1,"y":3}})"
        "\n"
        R"({"turn":2,"dir":"Right","type":"Push","pushed":105,"cleared":false,"player":{"x":2,"y":3}})"
        "\n"
        R"({"turn":3,"dir":"Up","type":"Failure","pushed":null,"cleared":false,"player":{"x":2,"y":3}})"
        "\n"
        R"({"board":{"floors":[)"
        R"({"logicHash":101,"guid":0,"state":0,"coord":{"x":0,"y":3},"isFallen":false,"isConnected":false},)"
        R"({"logicHash":101,"guid":1,"state":0,"coord":{"x":1,"y":3},"isFallen":false,"isConnected":false},)"
        R"({"logicHash":101,"guid":2,"state":0,"coord":{"x":2,"y":3},"isFallen":false,"isConnected":false},)"
        R"({"logicHash":101,"guid":3,"state":0,"coord":{"x":3,"y":3},"isFallen":false,"isConnected":false}],"actors":[)"
        R"({"logicHash":201,"guid":104,"state":0,"coord":{"x":2,"y":3},"isFallen":false,"isConnected":false},)"
        R"({"logicHash":203,"guid":105,"state":0,"coord":{"x":3,"y":3},"isFallen":false,"isConnected":false},)"
        R"({"logicHash":202,"guid":106,"state":0,"coord":{"x":3,"y":3},"isFallen":false,"isConnected":false}]}})"
        "\n";
    EXPECT_EQ(ok.out, expected);
}

TEST_F(LevelToolTest, PlayTextShowsTurnsThenTheBoard) {
    const std::string board = Board("walk.txt", "_P _ h _ # # # # # #");
    const ToolRun run = Tool({"play", "--board", board, "--moves", "RR"});
    ASSERT_EQ(run.code, 0) << run.err;
    // The board's top row is all `#`, so cutting at the first `#` leaves just the turn lines. The
    // first move reaches x = 1 and the second is stopped by the `h` at x = 2.
    EXPECT_EQ(run.out.substr(0, run.out.find("#")), "1 Right Move -\n2 Right Failure -\n");
    EXPECT_NE(run.out.find("_ _P h _ # # # # # #\n"), std::string::npos);
}

// The output must equal the input byte for byte, with a `#` in the middle of a row and cells
// carrying suffixes included.
TEST_F(LevelToolTest, ShowPrintsABoardBackAsWritten) {
    const std::string text =
        "# # # # # # # # # #\n_ _ _ _ _ _ _ _ _ _\n_P iE+ iE+ h+r _B* _ # _C _L+ _G\n"
        "_ _ _ _ _ _ _ _ _ _\n# # # # # # # # # #\n# # # # # # # # # #\n# # # # # # # # # #\n";
    const ToolRun run = Tool({"show", "--board", Write("b.txt", text)});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out, text);
}

TEST_F(LevelToolTest, MalformedBoardsExitTwoNamingLineAndColumn) {
    const std::string file = Board("bad.txt", "_P _ _X _ # # # # # #");
    const ToolRun run = Tool({"show", "--board", file});
    EXPECT_EQ(run.code, 2);
    // The row is the file's fourth line. In `_P _ _X` the `X` is the seventh character, so the
    // reported column points at the unknown letter itself, not at the start of its cell.
    EXPECT_NE(run.err.find(file + ":4:7:"), std::string::npos) << run.err;
    EXPECT_EQ(Tool({"show", "--board", (dir_ / "missing.txt").string()}).code, 2);
    EXPECT_EQ(Tool({"frobnicate"}).code, 2);
}

// Whatever is wrong with a file the tool is given, its one error line starts with the path as it was given
// and says what is wrong.
TEST_F(LevelToolTest, ErrorsNameThePathAsGivenAndSayWhatIsWrong) {
    const std::string folder = (dir_ / "folder").string();
    std::filesystem::create_directories(folder);
    // Opening a named pipe for reading normally blocks until a writer appears, so the tool has to
    // recognise the pipe without opening it that way.
    Engine::Testing::NamedPipe pipe(dir_ / "pipe.txt");
    ASSERT_TRUE(pipe.Made());
    const std::string text = Write("notes.txt", "not a level at all");
    const std::string overflow = Write("overflow.json", R"({"$type": "SO_LevelData", "stepLimit": 1e400})");
    const std::string wrongField = Write("field.json", R"({"$type": "SO_LevelData", "stepLimit": "many"})");
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string line; // the start of the error line
    };
    // In `notes.txt` the leading `n` could still begin `null`, and the `o` after it cannot, which
    // is why the error is at column 2. The number 1e400 is valid JSON syntax but too large for a
    // double.
    const Case cases[] = {
        {{"validate", text}, 1, text + ": JSON syntax error: parse error at line 1, column 2"},
        {{"show", text}, 2, "tovrin-level: " + text + ": JSON syntax error"},
        {{"validate", overflow}, 1, overflow + ": "},
        {{"play", overflow, "--moves", "R"}, 2, "tovrin-level: " + overflow + ": "},
        {{"validate", wrongField}, 1, wrongField + ": field \"stepLimit\": expected an integer, got text"},
        {{"validate", folder}, 1, folder + ": is a folder, not a file"},
        {{"show", "--board", folder}, 2, "tovrin-level: " + folder + ": is a folder, not a file"},
        {{"show", "--board", pipe.Path().string()},
         2,
         "tovrin-level: " + pipe.Path().string() + ": is a named pipe, not a file"},
        {{"create", (dir_ / "new.json").string(), "--board", folder},
         2,
         "tovrin-level: " + folder + ": is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const ToolRun run = Tool(c.args);
        EXPECT_EQ(run.code, c.code);
        // `validate` prints problems to standard output as its result, without the program name in
        // front. The other subcommands report the same faults on standard error.
        const std::string& stream = c.args[0] == "validate" ? run.out : run.err;
        EXPECT_EQ(stream.substr(0, c.line.size()), c.line) << stream;
        // The first newline must also be the last character. An empty stream would satisfy this
        // too, since both sides become npos, but the prefix check above fails for it.
        EXPECT_EQ(stream.find('\n'), stream.size() - 1) << "one line: " << stream;
    }
    EXPECT_FALSE(pipe.ReleasedAReader()) << "the tool waited on a pipe";
    EXPECT_FALSE(std::filesystem::exists(dir_ / "new.json"));
}

TEST_F(LevelToolTest, SolveFindsTheShortestRouteAndCountsEndBoards) {
    const std::string board = Board("solve.txt", "_P _ _ _G # # # # # #");
    Tool({"create", (dir_ / "corridor.json").string(), "--board", board, "--step-limit", "9"});
    const ToolRun run = Tool({"solve", (dir_ / "corridor.json").string()});
    ASSERT_EQ(run.code, 0) << run.err;
    // The goal is three cells to the right. A detour such as RLRRR fits the limit of 9 but ends on
    // the same board, so the count stays at 1 and the range at 3..3.
    EXPECT_NE(run.out.find("shortest: 3 moves RRR"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("solutions: 1 distinct end boards, steps 3..3"), std::string::npos) << run.out;
    EXPECT_EQ(Tool({"solve", (dir_ / "corridor.json").string(), "--max-steps", "2"}).code, 1);
}

TEST_F(LevelToolTest, SolveWriteStoresSolutionsAndLeavesOtherFieldsAlone) {
    const std::string board = Board("walk.txt", "_P _ _ _ _ _G # # # #");
    const std::string level = (dir_ / "walk.json").string();
    ASSERT_EQ(Tool({"create", level, "--board", board, "--name", "Long walk", "--note", "keep me"}).code, 0);
    Engine::Json before = LevelJson::ReadFile(level);
    const ToolRun run = Tool({"solve", level, "--write"});
    ASSERT_EQ(run.code, 0) << run.err;
    Engine::Json after = LevelJson::ReadFile(level);
    EXPECT_EQ(after["solutionStepMin"], 5);
    EXPECT_EQ(after["solutionCount"], 1);
    // Five moves right are stored as five 1s, the number the level file uses for Right.
    EXPECT_EQ(after["solutions"][0], (Engine::Json{{"stepCount", 5}, {"directions", {1, 1, 1, 1, 1}}}));
    // Solving may change these four keys, so they are dropped from both copies. The comparison
    // then covers all the rest, the note included.
    for (const char* key : {"solutions", "solutionStepMin", "solutionStepMax", "solutionCount"}) {
        before.erase(key);
        after.erase(key);
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(Tool({"validate", level}).code, 0);
}

TEST_F(LevelToolTest, ValidateReportsEachProblemWithItsFile) {
    const std::string noGoal = Board("nogoal.txt", "_P _ _ _ # # # # # #");
    const std::string a = (dir_ / "a.json").string();
    Tool({"create", a, "--board", noGoal});
    const std::string goal = Board("goal.txt", "_P _ _G # # # # # # #");
    const std::string b = (dir_ / "b.json").string();
    Tool({"create", b, "--board", goal, "--step-limit", "1"});
    Engine::Json json = LevelJson::ReadFile(b);
    // The goal is two cells away, so this solution does clear the board, but it takes 2 moves
    // against a step limit of 1.
    json["solutions"] = Engine::Json::parse(R"([{"stepCount": 2, "directions": [1, 1]}])");
    LevelJson::WriteFile(b, json);

    // Passing `b` twice provokes the duplicate name problem. No `--name` was given, and the
    // expected message shows the name `b`, matching the file's stem.
    const ToolRun run = Tool({"validate", a, b, b});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.out.find("a.json: map: no goal"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("b.json: solutions[0]: clears in 2 moves, over stepLimit 1"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("b.json: name \"b\" is used by another level"), std::string::npos) << run.out;
}

// Every entity stands on the 10 x 7 board; one off it is a problem naming the level file and the entity.
TEST_F(LevelToolTest, ValidateReportsEntitiesOffTheBoard) {
    const std::string board = Board("row.txt", "_P _ _ _ _ _ _ _ _ _G");
    const std::string level = (dir_ / "off.json").string();
    ASSERT_EQ(Tool({"create", level, "--board", board}).code, 0);
    Engine::Json json = LevelJson::ReadFile(level);
    auto& floors = json["map"]["floors"];
    // Each pair steps just over one edge: left, right, top and bottom. They go to floors 1 to 4,
    // so the problems are expected in that order.
    const std::pair<int, int> offBoard[] = {{-1, 0}, {10, 0}, {0, 7}, {0, -1}};
    for (std::size_t i = 0; i < std::size(offBoard); ++i)
        floors[i + 1]["coord"] = {{"x", offBoard[i].first}, {"y", offBoard[i].second}};
    floors[5]["coord"] = {{"x", 9}, {"y", 6}}; // the far corner is on the board
    // The extreme 32-bit values check that coordinates are compared and printed without wrapping
    // round.
    json["map"]["actors"][0]["coord"] = {{"x", 2147483647}, {"y", -2147483648LL}};
    LevelJson::WriteFile(level, json);

    const ToolRun run = Tool({"validate", level});
    EXPECT_EQ(run.code, 1);
    const std::string expected =
        level + ": map: floors[1] (logicHash 101) at (-1, 0) is off the 10 x 7 board\n" + level +
        ": map: floors[2] (logicHash 101) at (10, 0) is off the 10 x 7 board\n" + level +
        ": map: floors[3] (logicHash 101) at (0, 7) is off the 10 x 7 board\n" + level +
        ": map: floors[4] (logicHash 101) at (0, -1) is off the 10 x 7 board\n" + level +
        ": map: actors[0] (logicHash 201) at (2147483647, -2147483648) is off the 10 x 7 board\n";
    // Equality over the whole output also proves that floor 5, at (9, 6), is not reported.
    EXPECT_EQ(run.out, expected);
    // The rules never run on such a board: it is refused, not played.
    const std::string refused =
        "tovrin-level: " + level + ": map: floors[1] (logicHash 101) at (-1, 0) is off";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"play", level, "--moves", "RRLL"},
                                                 std::vector<std::string>{"solve", level}}) {
        const ToolRun play = Tool(args);
        EXPECT_EQ(play.code, 2) << args[0];
        EXPECT_EQ(play.err.substr(0, refused.size()), refused) << args[0] << ": " << play.err;
    }
}

TEST_F(LevelToolTest, ShippedContentValidates) {
    // No path is given, so `validate` chooses the levels itself. Empty output is required as well
    // as exit code 0, so even a remark that left the code at 0 would fail the test.
    const ToolRun run = Tool({"validate"});
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "");
}

} // namespace
