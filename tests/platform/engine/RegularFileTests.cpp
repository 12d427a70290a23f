/*
 * Checks that RegularFile reads plain files and reports folders, pipes, sockets and devices by
 * kind, and that ReadContentText turns such a report into a ContentError. Each test works in a
 * temporary folder of its own. The pipes also record whether a reader was let through, which shows
 * if one was opened.
 */
#include "platform/engine/ContentError.h"
#include "platform/engine/Json.h"
#include "platform/engine/RegularFile.h"
#include "support/NamedPipe.h"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/socket.h>
#include <sys/un.h>

using Engine::RegularFile;

namespace {

class RegularFileTest : public testing::Test {
protected:
    void SetUp() override {
        // Random numbers in the name keep test programs running at the same time out of each
        // other's folders.
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("tovrin-regular-file-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "folder");
        std::ofstream(dir_ / "file.json", std::ios::binary) << "{\"a\": 1}";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
};

// A socket file bound at `path` for as long as it lives.
struct BoundSocket {
    int fd = -1;
    explicit BoundSocket(const std::filesystem::path& path) {
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address holds the path in a small fixed array; the size limit keeps the copy inside
        // it and terminated.
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
    // Closing the descriptor leaves the socket's file on disk, and TearDown removes it with the
    // folder.
    ~BoundSocket() { ::close(fd); }
};

} // namespace

TEST_F(RegularFileTest, ReadsRegularFilesAndNamesEveryOtherKindWithoutOpeningIt) {
    Engine::Testing::NamedPipe pipe(dir_ / "pipe");
    ASSERT_TRUE(pipe.Made());
    BoundSocket socket(dir_ / "socket");
    std::filesystem::create_symlink(dir_ / "file.json", dir_ / "link.json");
    std::filesystem::create_symlink(dir_ / "pipe", dir_ / "link-to-pipe");

    struct Case {
        std::filesystem::path path;
        bool exists;
        std::string error;
        std::string bytes;
    };
    // A missing path is not an error: exists is false and the error stays empty, even where a
    // plain file stands in the place of a folder. Links are judged by what they lead to.
    const Case cases[] = {
        {dir_ / "file.json", true, "", "{\"a\": 1}"},
        {dir_ / "link.json", true, "", "{\"a\": 1}"},
        {dir_ / "missing.json", false, "", ""},
        {dir_ / "missing" / "file.json", false, "", ""},
        {dir_ / "file.json" / "inside", false, "", ""},
        {dir_ / "folder", true, "is a folder, not a file", ""},
        {dir_ / "pipe", true, "is a named pipe, not a file", ""},
        {dir_ / "link-to-pipe", true, "is a named pipe, not a file", ""},
        {dir_ / "socket", true, "is a socket, not a file", ""},
        {"/dev/null", true, "is a device, not a file", ""},
    };
    for (const Case& c : cases) {
        const RegularFile::ReadResult read = RegularFile::Read(c.path);
        EXPECT_EQ(read.exists, c.exists) << c.path;
        EXPECT_EQ(read.error, c.error) << c.path;
        EXPECT_EQ(read.bytes, c.bytes) << c.path;
        // Asking for the problem alone must agree with what a full read reports.
        EXPECT_EQ(RegularFile::TypeProblem(c.path), c.error) << c.path;
    }
    EXPECT_FALSE(pipe.ReleasedAReader()) << "a pipe was opened";
}

// Content readers take the same rule: a pipe where a content file is named is a content error, not a wait.
TEST_F(RegularFileTest, ContentTextFromAPipeIsAContentErrorNamingTheFile) {
    Engine::Testing::NamedPipe pipe(dir_ / "Level.json");
    ASSERT_TRUE(pipe.Made());
    try {
        Engine::ReadContentText(pipe.Path(), "Levels/Level.json");
        ADD_FAILURE() << "a pipe was read as content";
    } catch (const Engine::ContentError& e) {
        // The message uses the name passed as the second argument, not the path on disk, which has
        // no Levels folder.
        EXPECT_EQ(std::string(e.what()), "Levels/Level.json: is a named pipe, not a file");
    }
    EXPECT_FALSE(pipe.ReleasedAReader()) << "the content reader waited on the pipe";
    EXPECT_EQ(Engine::ReadContentText(dir_ / "file.json", "file.json"), "{\"a\": 1}");
}
