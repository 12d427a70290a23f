/*
 * Tests the game services behind their common interface: the offline one that refuses, the local
 * one that writes reports to disk, and a scripted fake. Small helpers record status changes and
 * report results, so a test can check how often a callback ran as well as what it said. The
 * current services and the command line are shared by the whole process, so tests that change them
 * set a known state first and restore it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/CommandLine.h"
#include "platform/services/GameServices.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/OfflineGameServices.h"
#include "support/FakeGameServices.h"

namespace {

using Services::GameServices;
using Services::LocalGameServices;
using Services::OfflineGameServices;
using Services::SignInStatus;

// A fresh folder per test, removed afterwards.
class ScratchFolder {
public:
    // The random number in the name keeps test processes that run at the same time from sharing a
    // folder.
    ScratchFolder() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("tovrin-services-" + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        // The overload with an error code does not throw on a failed removal, which matters
        // because an exception leaving a destructor ends the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The listener captures this object's address, so the log must stay in place while it is
// subscribed. The subscription is declared after the list and is therefore destroyed before it.
struct StatusLog {
    std::vector<std::pair<SignInStatus, std::optional<std::string>>> seen;
    Engine::Subscription listening;
    void Listen(Services::IGameServices& s) {
        listening = s.StatusChanged().Add(
            [this](SignInStatus st, const std::optional<std::string>& e) { seen.emplace_back(st, e); });
    }
};

// Counting the calls lets a test tell a callback that never ran from one that reported failure,
// since the success flag starts as false. The callback points back at this object, which has to
// outlive the report.
struct Completion {
    int calls = 0;
    bool success = false;
    std::optional<std::string> error;
    Services::IGameServices::ReportCallback Callback() {
        return [this](bool ok, const std::optional<std::string>& e) {
            ++calls;
            success = ok;
            error = e;
        };
    }
};

// A line that is not complete JSON makes the parser throw and fails the test, so reading the file
// also checks its format. A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(OfflineGameServices, IsUnavailableNeverSignsInAndRefusesReports) {
    OfflineGameServices offline;
    StatusLog log;
    log.Listen(offline);
    offline.RequestSignIn();
    Completion done;
    offline.ReportAchievementProgress("ACH_A", 100.0, done.Callback());

    EXPECT_FALSE(offline.IsAvailable());
    EXPECT_FALSE(offline.IsSignedIn());
    EXPECT_FALSE(offline.MayRate());
    // A sign-in request to the offline services is silent: no failure status is sent, so callers
    // cannot wait for one. Reports differ, as each one is answered with an error.
    EXPECT_TRUE(log.seen.empty());
    EXPECT_EQ(done.calls, 1);
    EXPECT_FALSE(done.success);
    EXPECT_TRUE(done.error.has_value());
}

TEST(LocalGameServices, SignsInAtOnceWithASuccessStatus) {
    LocalGameServices local;
    StatusLog log;
    log.Listen(local);
    EXPECT_TRUE(local.IsAvailable());
    EXPECT_FALSE(local.IsSignedIn());

    local.RequestSignIn();

    EXPECT_TRUE(local.IsSignedIn());
    // The status has already arrived when the request returns, so listeners must be added before
    // signing in.
    ASSERT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(log.seen[0].first, SignInStatus::Succeeded);
    EXPECT_FALSE(log.seen[0].second.has_value());
}

TEST(LocalGameServices, AppendsEveryReportAsOneJsonLine) {
    ScratchFolder folder;
    // The nested folder does not exist yet, so the services have to create it before the first
    // report can be written.
    LocalGameServices local(folder.Path() / "nested");
    Completion first, second;
    // An id with quotes and a line break must not break the one-line-per-report format.
    local.ReportAchievementProgress("ACH_FIRST", 100.0, first.Callback());
    local.ReportAchievementProgress("odd \"id\"\nline", 50.5, second.Callback());

    auto lines = ReadLines(local.ReportsPath());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["id"], "ACH_FIRST");
    EXPECT_DOUBLE_EQ(lines[0]["percent"].get<double>(), 100.0);
    EXPECT_TRUE(lines[0]["utc"].is_number_integer());
    EXPECT_EQ(lines[1]["id"], "odd \"id\"\nline");
    // 50.5 has an exact binary form, so the value read back can be compared without allowing for
    // rounding.
    EXPECT_DOUBLE_EQ(lines[1]["percent"].get<double>(), 50.5);
    EXPECT_EQ(first.calls, 1);
    EXPECT_TRUE(first.success);
    EXPECT_TRUE(second.success);
}

TEST(LocalGameServices, AReportThatCannotBeWrittenCompletesWithAnError) {
    ScratchFolder folder;
    // A plain file where the folder should be.
    std::ofstream(folder.Path() / "blocker") << "x";
    // The path names an existing plain file, so no report file can be created beneath it. The
    // failure must reach the callback once, with a message that is not empty.
    LocalGameServices local(folder.Path() / "blocker");
    Completion done;
    local.ReportAchievementProgress("ACH_A", 100.0, done.Callback());

    EXPECT_EQ(done.calls, 1);
    EXPECT_FALSE(done.success);
    ASSERT_TRUE(done.error.has_value());
    EXPECT_FALSE(done.error->empty());
}

TEST(GameServices, IsOfflineByDefaultAndAfterANullChoice) {
    // Choosing null selects the offline services, so the current services can be used right after
    // without a null check.
    GameServices::Use(nullptr);
    EXPECT_EQ(GameServices::Current()->Name(), "offline");
    EXPECT_FALSE(GameServices::Current()->IsAvailable());
}

TEST(GameServices, PicksTheServicesTheCommandLineNames) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string name;
    };
    // Leaving the option out is valid and means offline. An unknown name fails, yet offline
    // remains current.
    const std::vector<Case> cases = {
        {{"--services", "local"}, true, "local"},
        {{"--services", "offline"}, true, "offline"},
        {{}, true, "offline"},
        {{"--services", "cloud"}, false, "offline"},
    };
    for (const auto& c : cases) {
        GameServices::Use(nullptr);
        Engine::CommandLine::Clear();
        // Parsing succeeds even for the unknown name, since it only splits the arguments; the name
        // is judged in the next step.
        ASSERT_TRUE(Engine::CommandLine::Parse(c.args));
        std::string error;
        EXPECT_EQ(GameServices::UseFromCommandLine(&error), c.ok) << ::testing::PrintToString(c.args);
        EXPECT_EQ(GameServices::Current()->Name(), c.name) << ::testing::PrintToString(c.args);
        EXPECT_EQ(error.empty(), c.ok);
    }
    Engine::CommandLine::Clear();
    GameServices::Use(nullptr);
}

TEST(FakeGameServices, RepliesToSignInAsScriptedAndRestoresThePreviousServices) {
    GameServices::Use(nullptr);
    {
        Services::Testing::ScopedFakeGameServices fake;
        // The scope object installs its fake as the current services, and the same instance is
        // reached both ways.
        EXPECT_EQ(GameServices::Current().get(), &*fake);
        StatusLog log;
        log.Listen(*fake);

        // A silent reply still counts as a request but sends no status, which lets tests cover a
        // sign-in that gets no answer.
        fake->signInReply = Services::Testing::FakeGameServices::SignInReply::Silent;
        fake->RequestSignIn();
        EXPECT_TRUE(log.seen.empty());
        fake->signInReply = Services::Testing::FakeGameServices::SignInReply::Fail;
        fake->RequestSignIn();
        // Sends a status without a request, so the request count stays at 2 while the log gains a
        // second entry; the success also marks the fake as signed in.
        fake->EmitStatus(SignInStatus::Succeeded);

        EXPECT_EQ(fake->signInRequests, 2);
        ASSERT_EQ(log.seen.size(), 2u);
        EXPECT_EQ(log.seen[0].first, SignInStatus::Failed);
        EXPECT_EQ(log.seen[0].second, fake->signInError);
        EXPECT_TRUE(fake->IsSignedIn());
    }
    // Leaving the inner block destroyed the scope object, which put back the offline services
    // chosen at the start.
    EXPECT_EQ(GameServices::Current()->Name(), "offline");
}

} // namespace
