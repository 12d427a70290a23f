/*
 * Reads a whole file into memory, but only after its type shows it to be a regular file. Read
 * looks at the path, opens it, checks the open descriptor again and then loops to the end;
 * TypeProblem does the first look alone. Failures come back as text, and a missing path counts as
 * no file, not as an error.
 */
#include "platform/engine/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

std::string ErrnoText(const char* what, int error) {
    return std::string(what) + ": " + std::strerror(error);
}

// Empty for a regular file.
std::string KindProblem(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return "is a folder, not a file";
    if (S_ISFIFO(mode))
        return "is a named pipe, not a file";
    if (S_ISSOCK(mode))
        return "is a socket, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is a device, not a file";
    return "is not a regular file";
}

bool Missing(int error) {
    // A folder on the way that is missing, or is a file, means there is no such file either.
    return error == ENOENT || error == ENOTDIR;
}

} // namespace

std::string RegularFile::TypeProblem(const std::filesystem::path& path) {
    struct stat info {};
    // stat follows links, so a link is judged by its target, and a dangling one counts as missing.
    if (::stat(path.c_str(), &info) != 0)
        return Missing(errno) ? std::string() : ErrnoText("cannot open", errno);
    return KindProblem(info.st_mode);
}

RegularFile::ReadResult RegularFile::Read(const std::filesystem::path& path) {
    ReadResult result;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (!Missing(errno))
            result.error = ErrnoText("cannot open", errno);
        return result;
    }
    result.exists = true;
    if (result.error = KindProblem(info.st_mode); !result.error.empty())
        return result;
    // Non-blocking, and checked again on the open file: what is at the path may change after the look.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // The file may have vanished since the stat; that is again "nothing there", without an
        // error.
        result.exists = !Missing(errno);
        if (result.exists)
            result.error = ErrnoText("cannot open", errno);
        return result;
    }
    if (::fstat(fd, &info) != 0)
        result.error = ErrnoText("cannot open", errno);
    else
        result.error = KindProblem(info.st_mode);
    // The size is only a hint for the allocation; the loop below reads until read returns 0, so a
    // file that grows or shrinks meanwhile still works.
    if (result.error.empty())
        result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    while (result.error.empty()) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before any data came, so it is simply repeated.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            result.error = ErrnoText("cannot read", errno);
        else if (n == 0)
            break;
        else
            result.bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // A failure halfway drops what was read, so callers never get a partial file.
    if (!result.error.empty())
        result.bytes.clear();
    return result;
}

} // namespace Engine
