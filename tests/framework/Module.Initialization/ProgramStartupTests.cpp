/*
 * Runs the built game as a separate process and judges it from outside, by its exit code and the
 * text it leaves on stderr. The fixture gives each test a scratch folder, Start runs the program
 * through the shell and packs the outcome into a GameRun, and the folder is deleted afterwards.
 * Without a built program the tests are skipped, not failed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>

namespace {

struct GameRun {
    int exitCode = -1;
    std::string errors;
};

class ProgramStartup : public ::testing::Test {
protected:
    void SetUp() override {
        program = std::filesystem::path(TOVRIN_BINARY_DIR) / "app" / "tovrin";
        if (!std::filesystem::exists(program))
            GTEST_SKIP() << "the game program is not built in this build folder";
        std::random_device rd;
        scratch = std::filesystem::temp_directory_path() / ("tovrin-startup-" + std::to_string(rd()));
        std::filesystem::create_directories(scratch);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    }

    // args goes into the shell command unchanged, so callers quote their own paths. Stdout is
    // dropped.
    GameRun Start(const std::string& args) {
        auto log = scratch / "stderr.txt";
        std::string command = "'" + program.string() + "' " + args + " 2>'" + log.string() + "' >/dev/null";
        int status = std::system(command.c_str());
        GameRun run;
        // system() gives a wait status, not the exit code: an exit with 1 arrives as 256 on Linux.
        // A status that is no normal exit becomes -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::stringstream text;
        text << std::ifstream(log).rdbuf();
        run.errors = text.str();
        return run;
    }

    std::filesystem::path program;
    std::filesystem::path scratch;
};

} // namespace

TEST_F(ProgramStartup, StartsHeadlessThroughTheFirstSceneAndExitsCleanly) {
    auto data = scratch / "data";
    GameRun run = Start("--headless --data-dir '" + data.string() + "' --seconds 2");
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors.find("[error]"), std::string::npos) << run.errors;
}

TEST_F(ProgramStartup, WithoutTheSaveConfigurationItEndsWithTheError) {
    auto content = scratch / "content";
    // The test works on a copy, since it deletes a file that the source tree must keep.
    std::filesystem::copy(TOVRIN_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
    std::filesystem::remove(content / "Resources" / "Brasko" / "SaveLoadConfig.json");
    GameRun run = Start("--headless --content '" + content.string() + "' --data-dir '" +
                        (scratch / "data").string() + "' --seconds 2");
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_NE(run.errors.find("tovrin: start-up failed: 초기화에 실패했습니다. : File("), std::string::npos)
        << run.errors;
}
