/*
 * Runs the built game as a separate process and judges it from outside, by its exit code and
 * standard error. The fixture supplies a data folder and the common options, and RunGame turns a
 * line of options into a shell command with a time limit. In the cases here, status 0 is a
 * completed run, 1 a problem with content and 2 an option or module that was refused.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/NamedPipe.h"

namespace {

// The code stays at -1 when the command gave no normal exit status.
struct GameRun {
    int exitCode = -1;
    std::string errors;
};

// What `timeout` exits with when it had to stop the program.
constexpr int TimedOut = 124;

// Runs the built game with `args`, capturing standard error. A run that outlives `limitSeconds` is killed
// and reads as TimedOut, so that a hang fails its test instead of hanging it.
GameRun RunGame(const std::string& args, int limitSeconds = 120) {
    std::filesystem::path program = std::filesystem::path(TOVRIN_BINARY_DIR) / "app" / "tovrin";
    // The process id keeps test programs running side by side apart. Runs within one process share
    // the name, so they must follow one another.
    auto log = std::filesystem::temp_directory_path() /
               ("tovrin-program-test-" + std::to_string(::getpid()) + ".log");
    // The paths are quoted here, but args goes to the shell as it is, so callers quote the paths
    // inside it themselves. With -k 5, a program that ignores the first signal is killed five
    // seconds later.
    std::string command = "timeout -k 5 " + std::to_string(limitSeconds) + " '" + program.string() + "' " +
                          args + " 2>'" + log.string() + "' >/dev/null";
    int status = std::system(command.c_str());
    GameRun run;
    // std::system returns a wait status and not the exit code: on Linux, exit code 1 arrives as
    // 256. The macros unpack it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::stringstream s;
    s << in.rdbuf();
    run.errors = s.str();
    // The note goes into the captured text because that is what the tests print when an
    // expectation fails.
    if (run.exitCode == TimedOut)
        run.errors += "(stopped after " + std::to_string(limitSeconds) + " s)\n";
    std::filesystem::remove(log);
    return run;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running, while TearDown still runs.
        if (!std::filesystem::exists(std::filesystem::path(TOVRIN_BINARY_DIR) / "app" / "tovrin"))
            GTEST_SKIP() << "the game program is not built in this build folder";
        // Only a name at this point: the program makes the folder itself, which the Demo test
        // checks.
        dataDir =
            std::filesystem::temp_directory_path() / ("tovrin-program-data-" + std::to_string(::getpid()));
    }
    void TearDown() override { std::filesystem::remove_all(dataDir); }
    std::string Common() const {
        // The macro is a string literal that joins its neighbours at compile time. The space at
        // the end lets callers append options directly.
        return "--content '" TOVRIN_SOURCE_DIR "/content' --data-dir '" + dataDir.string() + "' ";
    }
    std::filesystem::path dataDir;
};

TEST_F(ProgramTest, DemoSceneRunsHeadlessForTheGivenFramesAndExitsCleanly) {
    // The last option is one that no module knows; it and its value must not stop the run.
    GameRun run = RunGame(Common() + "--headless --scene Demo --frames 120 --unknown-module-option value");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors.find("[error]"), std::string::npos) << run.errors;
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));
}

TEST_F(ProgramTest, BrokenSceneExitsWithOneErrorLineNamingTheFileObjectAndField) {
    auto scene =
        std::filesystem::temp_directory_path() / ("tovrin-broken-" + std::to_string(::getpid()) + ".json");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game reads it.
    std::ofstream(scene) << R"({"objects": [{"name": "Cat", "active": "yes"}]})";
    GameRun run = RunGame(Common() + "--headless --scene '" + scene.string() + "' --frames 5");
    std::filesystem::remove(scene);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("object \"Cat\": field \"active\": expected true or false, got text"),
              std::string::npos)
        << run.errors;
}

TEST_F(ProgramTest, MissingSceneAndBadOptionsFail) {
    // A scene that cannot be found counts as a content problem, with status 1; the two below are
    // mistakes on the command line, with status 2.
    EXPECT_EQ(RunGame(Common() + "--headless --scene NoSuchScene --frames 1").exitCode, 1);
    EXPECT_EQ(RunGame(Common() + "--headless --frames many").exitCode, 2);
    EXPECT_EQ(RunGame(Common() + "stray").exitCode, 2);
}

TEST_F(ProgramTest, AModuleThatCannotStartEndsTheProgramWithItsMessageAndStatus) {
    struct Case {
        const char* args;
        int exitCode;
        const char* message;
    };
    // The last case opens a window, sound and input before the script fails: they stop again on the way out.
    for (Case c :
         {Case{"--headless --services nope", 2, "tovrin: --services takes offline or local, not \"nope\""},
          Case{"--headless --width 5", 2, "[error] --width needs a whole number of pixels from 16 to 8192"},
          Case{"--scene Demo --script /nonexistent/script.txt", 2,
               "tovrin: /nonexistent/script.txt: cannot open the input script"}}) {
        SCOPED_TRACE(c.args);
        // The frame limit makes a run that starts after all end quickly, with a wrong status
        // instead of a timeout.
        GameRun run = RunGame(Common() + c.args + " --frames 1");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
}

// A named pipe in place of Game.json would make start-up wait for a writer for ever.
TEST_F(ProgramTest, ANamedPipeForGameJsonEndsStartUpWithAnErrorLine) {
    // Lies inside the data folder, so TearDown removes it too.
    const auto content = dataDir / "content";
    std::filesystem::create_directories(content);
    Engine::Testing::NamedPipe pipe(content / "Game.json");
    // Without a pipe in place, the expectations below would say nothing about waiting.
    ASSERT_TRUE(pipe.Made());
    GameRun run = RunGame("--content '" + content.string() + "' --data-dir '" + dataDir.string() +
                          "' --headless --frames 1");
    EXPECT_FALSE(pipe.ReleasedAReader()) << "the program waited on the pipe";
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("Game.json: is a named pipe, not a file"), std::string::npos) << run.errors;
}

// Numbers that are not finite or lie out of range once overflowed the frame limit into "no limit": each is
// refused up front, with the option's range, even when another option would have ended the run.
TEST_F(ProgramTest, NumericOptionsOutOfRangeAreRefusedWithTheirRange) {
    const std::string shot = "--screenshot '" + (dataDir / "shot.png").string() + "' ";
    const std::string seconds = "[error] --seconds needs a number of seconds from 0 to 10000000";
    const std::string frames = "[error] --frames needs a whole number of frames from 0 to 1000000000";
    const std::string at = "[error] --at needs a number of seconds from 0 to 10000000";
    const std::string width = "[error] --width needs a whole number of pixels from 16 to 8192";
    struct Case {
        std::string args;
        // A reference to one of the strings above, which therefore have to outlive the table.
        const std::string& message;
    };
    // The values fail in different ways: 1e400 is too large for a double, 1e30 is finite but out
    // of range, and 2.5 is not a whole number. Where a second limit is given it is valid, so only
    // an early refusal explains status 2.
    const Case cases[] = {
        {"--headless --seconds nan --frames 3", seconds},
        {"--headless --seconds inf --frames 3", seconds},
        {"--headless --seconds 1e30 --frames 3", seconds},
        {"--headless --seconds -0.5 --frames 3", seconds},
        {"--headless --seconds 1e400 --frames 3", seconds},
        {"--headless --frames 1e30 --seconds 0.1", frames},
        {"--headless --frames 2.5", frames},
        {"--headless --frames -1", frames},
        {"--headless --frames nan --seconds 0.1", frames},
        {"--headless --frames many", frames},
        {"--headless --frames 3 --width nan", width},
        {"--headless --frames 3 --width inf", width},
        {shot + "--at nan", at},
        {shot + "--at 1e30", at},
        {shot + "--at 1e12", at},
        {shot + "--at -1", at},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        GameRun run = RunGame(Common() + "--scene Demo " + c.args, 60);
        EXPECT_EQ(run.exitCode, 2) << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
    // A refused --at must end the program before it writes the picture.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "shot.png"));
}

// Either limit ends the run, whichever comes first; a run of either alone would outlast the time allowed.
TEST_F(ProgramTest, TheSmallerOfFramesAndSecondsEndsTheRun) {
    // Each pair sets one limit to the top of its range, 10,000,000 seconds being more than 115
    // days, so only the other can end the run within the 60 seconds allowed.
    for (const char* limits : {"--frames 3 --seconds 10000000", "--frames 1000000000 --seconds 0.05"}) {
        SCOPED_TRACE(limits);
        GameRun run = RunGame(Common() + "--headless --scene Demo " + limits, 60);
        EXPECT_EQ(run.exitCode, 0) << run.errors;
    }
}

TEST_F(ProgramTest, WithoutHeadlessItRunsInRealTimeForTheGivenSeconds) {
    GameRun run = RunGame(Common() + "--scene Demo --seconds 0.1");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
}

// Content broken the ways designers' files break: each ends the run with one error line naming the file
// (status 1), never with an abort. The person's own --scene may still name a file anywhere.
TEST_F(ProgramTest, BadContentEndsTheRunWithItsErrorLineAndNeverAborts) {
    // Stands beside the data folder and not in it, so TearDown does not reach it and the test
    // removes it at the end.
    auto base = std::filesystem::path(dataDir.string() + "-content");
    auto content = base / "a" / "content";
    std::filesystem::create_directories(content / "Scenes");
    const char* scene = R"({"objects": [{"name": "Only"}]})";
    // The target exists, so the first case is refused for leaving the content folder and not for a
    // missing file.
    std::ofstream(base / "a" / "x.json") << scene; // where "../../x" from content/Scenes leads
    std::ofstream(content / "Scenes" / "Start.json") << scene;
    // Well-formed JSON whose number exceeds a double. It starts at the 37th character, which is
    // the column the message must give.
    std::ofstream(content / "Scenes" / "Huge.json") << R"({"objects": [{"name": "A", "layer": 1e400}]})";
    // The link has a place inside the content folder but leads out of it, so looking at its name
    // alone would let it through.
    std::filesystem::create_symlink(base / "a" / "x.json", content / "Scenes" / "Linked.json");
    struct Case {
        std::string game; // content/Game.json
        std::string args;
        int exitCode;
        std::string message;
    };
    const Case cases[] = {
        {R"({"firstScene": "../../x"})", "", 1,
         R"([error] Game.json: field "firstScene": scene names stay inside the content folder)"},
        {R"({"firstScene": "Linked"})", "", 1,
         "[error] Scenes/Linked.json: the file lies outside the content folder"},
        {R"({"firstScene": "Huge"})", "", 1,
         "[error] Scenes/Huge.json: JSON number out of range at line 1, column 37: 1e400"},
        {R"({"firstScene": "Start", "speed": 1e400})", "", 1,
         "[error] Game.json: JSON number out of range at line 1, column"},
        {R"({"firstScene": "Start"})", "--scene '" + (base / "a" / "x.json").string() + "'", 0, ""},
        {R"({"firstScene": "Start"})", "--scene Linked", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game + " " + c.args);
        // Opening the stream empties the file, so each case replaces the Game.json of the one
        // before.
        std::ofstream(content / "Game.json") << c.game;
        GameRun run = RunGame("--content '" + content.string() + "' --data-dir '" + dataDir.string() +
                              "' --headless --frames 1 " + c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.errors;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
    std::filesystem::remove_all(base);
}

} // namespace
