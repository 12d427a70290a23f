#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace Engine::Testing {

/// A named pipe (FIFO) at a path, for tests of readers that must not wait on one. Opening a pipe for reading
/// blocks until a writer comes, so a reader that hangs would hang its test: after `patience`, a watchdog
/// opens the writing end and closes it, which ends the wait with an empty read, and records that it had to.
/// A test then checks `ReleasedAReader()` to fail instead of hanging.
class NamedPipe {
public:
    explicit NamedPipe(std::filesystem::path path,
                       std::chrono::milliseconds patience = std::chrono::seconds(5))
        : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0644) == 0;
        watchdog_ = std::thread([this, patience] { Watch(patience); });
    }
    ~NamedPipe() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        watchdog_.join();
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool Made() const { return made_; }
    const std::filesystem::path& Path() const { return path_; }
    /// True when a reader was blocked on the pipe past the patience and had to be let go.
    bool ReleasedAReader() const { return released_; }

private:
    void Watch(std::chrono::milliseconds patience) {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, patience, [this] { return stop_; }))
            return;
        // A non-blocking open for writing succeeds only while someone has the pipe open for reading.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stop_; })) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                ::close(fd);
                released_ = true;
            }
        }
    }

    std::filesystem::path path_;
    bool made_ = false;
    std::atomic<bool> released_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread watchdog_;
};

} // namespace Engine::Testing
