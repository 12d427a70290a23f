#include "platform/storage/Files.h"

#include "platform/engine/RegularFile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace Storage {

namespace {

std::string ErrnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Closes a descriptor on every path out of a function.
struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor() {
        if (fd >= 0)
            ::close(fd);
    }
    int Release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is only durable once the folder entry itself has reached the disk.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    ::gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &tm);
    return text;
}

} // namespace

FileResult Files::Read(const std::filesystem::path& path) {
    // The type is looked at before anything is opened: a named pipe in place of a save would otherwise
    // hold up start-up for ever, waiting for a writer.
    Engine::RegularFile::ReadResult read = Engine::RegularFile::Read(path);
    FileResult result = read.Ok() ? FileResult() : FileResult::Failed(path.string(), std::move(read.error));
    result.path = path.string();
    result.exists = read.exists;
    result.bytes.assign(read.bytes.begin(), read.bytes.end());
    return result;
}

std::filesystem::path Files::TemporaryPathFor(const std::filesystem::path& path) {
    // One writer per file (a holder never has two writes in flight), so one fixed name is enough; a
    // temporary left by a killed process is simply truncated by the next write.
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

FileResult Files::ReplaceAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    const std::string target = path.string();
    std::error_code ec;
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    if (ec)
        return FileResult::Failed(target, "cannot create folder " + folder.string() + ": " + ec.message());

    const std::filesystem::path temp = TemporaryPathFor(path);
    FileDescriptor file{::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    if (file.fd < 0)
        return FileResult::Failed(target, ErrnoText("cannot create temporary file"));
    if (!WriteAll(file.fd, bytes) || ::fsync(file.fd) != 0) {
        FileResult failed = FileResult::Failed(target, ErrnoText("cannot write temporary file"));
        ::unlink(temp.c_str());
        return failed;
    }
    if (::close(file.Release()) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        FileResult failed = FileResult::Failed(target, ErrnoText("cannot replace file"));
        ::unlink(temp.c_str());
        return failed;
    }
    SyncFolder(folder);
    FileResult result;
    result.path = target;
    result.exists = true;
    return result;
}

FileResult Files::KeepAside(const std::filesystem::path& path) {
    const std::string base = path.string() + ".unreadable-" + UtcStamp();
    std::filesystem::path aside = base;
    // Never replace an earlier kept file: each one may be the only copy of someone's progress.
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = base + "-" + std::to_string(n);
    if (::rename(path.c_str(), aside.c_str()) != 0)
        return FileResult::Failed(path.string(), ErrnoText("cannot move aside"));
    SyncFolder(path.parent_path());
    FileResult result;
    result.path = aside.string();
    result.exists = true;
    return result;
}

} // namespace Storage
