/*
 * Checks the settings store against real files in a temporary folder: typed round trips, defaults,
 * unreadable files, failed saves and the place of the shared instance. Tests that expect a warning
 * hold a LogCapture, which collects warning lines through a log sink until it leaves scope. Two
 * tests change process-wide state, namely the environment, the data folder and the shared
 * instance, and finish by restoring or clearing it.
 */
#include "TempFolder.h"

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "support/NamedPipe.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using Storage::StoredSettings;

namespace {

// Collects warnings while alive and keeps standard error quiet.
struct LogCapture {
    std::vector<std::string> warnings;
    // The sink's lambda captures `this`, so the subscription must end before the object does and
    // the object must stay where it was built.
    Engine::Subscription sink;
    LogCapture() {
        Engine::Log::SetStderrEnabled(false);
        sink = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
            // Other levels are dropped, because the tests count the warnings exactly.
            if (level == Engine::LogLevel::Warning)
                warnings.emplace_back(line);
        });
    }
    ~LogCapture() {
        sink.Reset();
        Engine::Log::SetStderrEnabled(true);
    }
};

} // namespace

TEST(StoredSettings, TypedValuesSurviveASaveAndReload) {
    TempFolder dir;
    auto file = dir / "settings.json";
    {
        // This store dies with the block, so what is read back below can only come from the file.
        StoredSettings s(file);
        s.SetInt("Language", 23);
        // A whole number is the risky case: if it came back as an int, GetFloat would treat it as
        // another type and give the default 0.5.
        s.SetFloat("Volume_Master", 1.0f);
        s.SetFloat("Volume_Bgm", 0.3f);
        s.SetString("ControlMethod", "joystick");
        // Text that looks like a JSON literal must still come back as a string.
        s.SetString("Flag", "true");
        ASSERT_TRUE(s.Save().ok);
    }
    StoredSettings s(file);
    // The default differs from the stored value, so a lost key would show as 43.
    EXPECT_EQ(s.GetInt("Language", 43), 23);
    EXPECT_EQ(s.GetFloat("Volume_Master", 0.5f), 1.0f) << "a whole float stays a float setting";
    EXPECT_EQ(s.GetFloat("Volume_Bgm"), 0.3f);
    EXPECT_EQ(s.GetString("ControlMethod"), "joystick");
    EXPECT_EQ(s.GetString("Flag"), "true");
    // The count belongs to the instance: the save was made by the first store, so this one still
    // stands at zero.
    EXPECT_EQ(s.SaveCount(), 0);
}

TEST(StoredSettings, MissingKeysAndOtherTypesReadAsTheDefault) {
    TempFolder dir;
    StoredSettings s(dir / "settings.json");
    s.SetInt("n", 5);
    s.SetFloat("f", 2.5f);
    s.SetString("t", "text");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asText;
    };
    const Case cases[] = {
        {"absent", -1, -1.0f, "d"}, {"n", 5, -1.0f, "d"}, {"f", -1, 2.5f, "d"}, {"t", -1, -1.0f, "text"}};
    // Numbers are not converted between types. Key "n" holds the int 5, so GetInt gives 5 while
    // GetFloat gives the default -1.0 and GetString gives "d".
    for (const auto& c : cases) {
        EXPECT_EQ(s.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(s.GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(s.GetString(c.key, "d"), c.asText) << c.key;
    }
    s.DeleteKey("n");
    EXPECT_FALSE(s.HasKey("n"));
    EXPECT_TRUE(s.HasKey("f"));
}

TEST(StoredSettings, ABrokenFileIsKeptAsideWithAWarning) {
    TempFolder dir;
    auto file = dir / "settings.json";
    // A value nested 100,000 deep would overflow the stack when the settings are next saved.
    std::string deep =
        "{\"Language\": 23, \"Deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The three texts fail in different ways: a cut-off object, valid JSON whose root is an array,
    // and an object nested too deep. Each round writes the file anew, since the round before moved
    // it away.
    for (const std::string& broken : {std::string("{\"Language\": 23"), std::string("[1, 2]"), deep}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the store reads it.
        std::ofstream(file) << broken;
        // Has to exist before the store, because the warning is raised while the constructor loads
        // the file.
        LogCapture log;
        StoredSettings s(file);
        // The cut-off text does contain Language, so this also shows that nothing is taken from a
        // file that fails to load.
        EXPECT_FALSE(s.HasKey("Language"));
        ASSERT_EQ(log.warnings.size(), 1u) << broken.substr(0, 40);
        EXPECT_NE(log.warnings[0].find(file.string()), std::string::npos) << log.warnings[0];
        EXPECT_NE(log.warnings[0].find(".unreadable-"), std::string::npos) << log.warnings[0];
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    // Counts names that start with the prefix. Three must remain, so a later kept file may not
    // replace an earlier one.
    int kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        kept += e.path().filename().string().rfind("settings.json.unreadable-", 0) == 0;
    EXPECT_EQ(kept, 3);
}

TEST(StoredSettings, ANamedPipeInPlaceOfTheFileIsKeptAsideWithoutWaitingOnIt) {
    TempFolder dir;
    // Opening a pipe for reading normally blocks until a writer appears, so a store that simply
    // opened the path would hang here.
    Engine::Testing::NamedPipe pipe(dir / "settings.json");
    ASSERT_TRUE(pipe.Made());
    LogCapture log;
    StoredSettings s(pipe.Path());
    EXPECT_FALSE(pipe.ReleasedAReader()) << "loading waited on the pipe";
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("named pipe"), std::string::npos) << log.warnings[0];
    EXPECT_NE(log.warnings[0].find(".unreadable-"), std::string::npos) << log.warnings[0];
    s.SetInt("Language", 10);
    EXPECT_TRUE(s.Save().ok) << "the pipe is out of the way";
}

TEST(StoredSettings, AFailedSaveIsReportedAndLogged) {
    TempFolder dir;
    std::ofstream(dir / "blocker") << "x";
    // The parent of this path is a plain file, so the folder cannot be made whatever rights the
    // test runs with.
    StoredSettings s(dir.Path() / "blocker" / "settings.json");
    s.SetInt("Language", 10);
    // Starts after the store is built, so only warnings from Save are counted.
    LogCapture log;
    auto result = s.Save();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(s.SaveCount(), 0);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("blocker"), std::string::npos) << log.warnings[0];
    EXPECT_EQ(s.GetInt("Language"), 10) << "the value stays for the next save";
}

TEST(DataFolder, FollowsXdgFoldersUntilTheDataFolderIsMoved) {
    const char* oldData = std::getenv("XDG_DATA_HOME");
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the text getenv returned. Afterwards the old pointers
    // only tell whether each variable was set.
    std::string savedData = oldData ? oldData : "", savedConfig = oldConfig ? oldConfig : "";
    const auto savedPath = Engine::Application::PersistentDataPath();

    ::setenv("XDG_DATA_HOME", "/x/data", 1);
    ::setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    EXPECT_EQ(Storage::DataFolder::DefaultData(), std::filesystem::path("/x/data/tovrin"));
    // A relative XDG path does not count, so the config folder falls back to .config under the
    // home folder.
    EXPECT_EQ(Storage::DataFolder::DefaultConfig(), std::filesystem::path(home) / ".config" / "tovrin");

    // An empty path means no override, which brings back the two separate default folders.
    Storage::DataFolder::SetOverride({});
    EXPECT_EQ(Storage::DataFolder::Data(), std::filesystem::path("/x/data/tovrin"));
    EXPECT_EQ(Storage::DataFolder::Config(), std::filesystem::path(home) / ".config" / "tovrin");
    // One override moves both data and config to exactly this folder, with no subfolder added.
    Storage::DataFolder::SetOverride("/tmp/somewhere");
    EXPECT_EQ(Storage::DataFolder::Data(), std::filesystem::path("/tmp/somewhere"));
    EXPECT_EQ(Storage::DataFolder::Config(), std::filesystem::path("/tmp/somewhere"));

    // A variable that was not set is removed again rather than left empty, so later tests see the
    // same environment.
    oldData ? ::setenv("XDG_DATA_HOME", savedData.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    oldConfig ? ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    Engine::Application::SetPersistentDataPath(savedPath);
}

TEST(StoredSettings, SharedSettingsLiveInTheConfigFolder) {
    TempFolder dir;
    Storage::DataFolder::SetOverride(dir.Path());
    // Drops an instance left from earlier, so that the next Shared() call picks its file under the
    // new folder.
    StoredSettings::ResetShared();
    StoredSettings::Shared().SetInt("Language", 10);
    ASSERT_TRUE(StoredSettings::Shared().Save().ok);
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.json"));
    // Without this reset the value would come from memory; now it has to be read from the saved
    // file.
    StoredSettings::ResetShared();
    EXPECT_EQ(StoredSettings::Shared().GetInt("Language"), 10);
    StoredSettings::ResetShared();
    Storage::DataFolder::SetOverride({});
    EXPECT_NE(StoredSettings::Shared().File(), dir / "settings.json") << "follows the folder back";
    // Keeps later tests from inheriting an instance created here.
    StoredSettings::ResetShared();
}
