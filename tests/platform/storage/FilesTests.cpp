/*
 * Checks reading, atomic replacement and setting files aside on a real file system, including the
 * ways each can fail. Every test works in its own temporary folder and compares what is on disk
 * afterwards. The last test kills a writing process again and again to show that a replacement is
 * seen either whole or not at all.
 */
#include "TempFolder.h"

#include "platform/storage/Files.h"
#include "support/KillRounds.h"
#include "support/NamedPipe.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using Storage::Bytes;
using Storage::Files;

namespace {

// Writes straight to the path, so tests can prepare a file without the replacement they are
// checking. The unnamed stream closes at the end of the statement, so the text is on file when the
// function returns.
void WriteRaw(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Sorted because a directory iterator gives no fixed order. Every entry is listed, so a leftover
// temporary file would show up in a comparison.
std::vector<std::filesystem::path> Entries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(Files, ReadOfAMissingFileIsNotAFailure) {
    TempFolder dir;
    auto result = Files::Read(dir / "nothing-here");
    // A first start has no save yet, so callers tell that case from a real failure by exists being
    // false while ok is true.
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.exists);
    EXPECT_TRUE(result.bytes.empty());
}

TEST(Files, ReplaceCreatesMissingFoldersAndLeavesOnlyTheTarget) {
    TempFolder dir;
    auto target = dir.Path() / "SavesDir" / "Local" / "save.dat";
    ASSERT_TRUE(Files::ReplaceAtomically(target, Storage::ToBytes("first")).ok);
    ASSERT_TRUE(Files::ReplaceAtomically(target, Storage::ToBytes("second, longer")).ok);

    auto read = Files::Read(target);
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(Storage::ToText(read.bytes), "second, longer");
    EXPECT_EQ(Entries(target.parent_path()), std::vector<std::filesystem::path>{"save.dat"});
}

TEST(Files, FailuresAreReportedWithTheReasonAndKeepTheOldContent) {
    TempFolder dir;
    WriteRaw(dir / "blocker", "a file where a folder should be");
    auto underFile = Files::ReplaceAtomically(dir.Path() / "blocker" / "save.dat", Storage::ToBytes("x"));
    EXPECT_FALSE(underFile.ok);
    EXPECT_FALSE(underFile.error.empty());

    // A read-only folder refuses the temporary file; the old content must survive untouched.
    auto target = dir / "save.dat";
    WriteRaw(target, "old progress");
    // Read and execute rights still allow the old file to be opened but no new one to be created,
    // so the replacement fails before it touches the target.
    std::filesystem::permissions(dir.Path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto refused = Files::ReplaceAtomically(target, Storage::ToBytes("new progress"));
    // Restored before the checks, so the folder can be cleaned up whatever they find.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms::owner_all);
    if (::geteuid() != 0) { // root ignores folder permissions
        EXPECT_FALSE(refused.ok);
        EXPECT_NE(refused.error.find("temporary"), std::string::npos) << refused.error;
        EXPECT_EQ(Storage::ToText(Files::Read(target).bytes), "old progress");
    }
    EXPECT_FALSE(Files::Read(dir.Path()).ok) << "a folder is not a readable file";
}

// Opening a named pipe for reading waits for a writer for ever; the read refuses it by its type instead,
// and the pipe can still be kept aside like any unusable file.
TEST(Files, ReadRefusesANamedPipeWithoutWaitingOnIt) {
    TempFolder dir;
    Engine::Testing::NamedPipe pipe(dir / "save.dat");
    ASSERT_TRUE(pipe.Made());
    auto read = Files::Read(pipe.Path());
    EXPECT_FALSE(pipe.ReleasedAReader()) << "the read waited on the pipe";
    EXPECT_FALSE(read.ok);
    // Together with ok being false, this tells an unusable entry from a missing file, which reads
    // as ok.
    EXPECT_TRUE(read.exists);
    EXPECT_EQ(read.error, "is a named pipe, not a file");
    auto aside = Files::KeepAside(pipe.Path());
    ASSERT_TRUE(aside.ok) << aside.error;
    EXPECT_FALSE(std::filesystem::exists(pipe.Path()));
}

TEST(Files, KeepAsideNeverOverwritesAnEarlierKeptFile) {
    TempFolder dir;
    auto target = dir / "save.dat";
    WriteRaw(target, "broken one");
    auto first = Files::KeepAside(target);
    // The first call moved the file away, so this creates a new one under the same name. The
    // second call then has to find a different name to keep it under.
    WriteRaw(target, "broken two");
    auto second = Files::KeepAside(target);

    ASSERT_TRUE(first.ok && second.ok);
    EXPECT_NE(first.path, second.path);
    EXPECT_NE(first.path.find("save.dat.unreadable-"), std::string::npos) << first.path;
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(Storage::ToText(Files::Read(first.path).bytes), "broken one");
    EXPECT_EQ(Storage::ToText(Files::Read(second.path).bytes), "broken two");
}

// A writer killed at any moment leaves the old content or the new one, never a mix or a short file.
TEST(Files, KilledWriterLeavesOldOrNewContent) {
    TempFolder dir;
    auto target = dir / "save.dat";
    // The two contents differ in both letter and length, so a mix or a cut-off file equals
    // neither.
    const std::string a(300000, 'a');
    const std::string b(200000, 'b');
    ASSERT_TRUE(Files::ReplaceAtomically(target, Storage::ToBytes(a)).ok);

    // The fixed seed repeats the same series of delays in each run, though the point where the
    // kill lands still depends on timing.
    std::mt19937 rng(12345);
    for (int round = 0, rounds = Engine::Testing::KillRounds(); round < rounds; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run the rest of the test or delete
            // the shared folder. It starts with b, so the first round already replaces different
            // content.
            for (int i = 0;; ++i)
                Files::ReplaceAtomically(target, Storage::ToBytes(i % 2 ? a : b));
        }
        // Waits between 0.2 and 20 milliseconds, so the kill can land in different stages of a
        // replacement.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(200, 20000)(rng)));
        ::kill(child, SIGKILL);
        // Waiting for the child to end makes sure that nothing is still writing when the file is
        // read, and leaves no zombie process behind.
        int status = 0;
        ::waitpid(child, &status, 0);
        std::string content = Storage::ToText(Files::Read(target).bytes);
        ASSERT_TRUE(content == a || content == b) << "round " << round << ": " << content.size() << " bytes";
    }
}
