#pragma once

#include <filesystem>
#include <string>

namespace Engine {

/// Whole-file reads that look at what is at a path before opening it. Only a regular file (or a link to one)
/// is read: opening a named pipe for reading waits for a writer for ever, and a folder, a device or a socket
/// is no file of ours either. Never throws; the result says what went wrong in words fit for a log line.
class RegularFile {
public:
    struct ReadResult {
        /// False when nothing is at the path (a missing folder on the way included); that is no failure.
        bool exists = false;
        std::string bytes;
        /// Empty when the read succeeded (or found nothing).
        std::string error;

        bool Ok() const { return error.empty(); }
    };

    /// Reads the whole file. Something other than a regular file gives an error such as "is a named pipe,
    /// not a file", found by its type alone, without opening it.
    static ReadResult Read(const std::filesystem::path& path);

    /// What keeps the path from being read as a file ("is a folder, not a file"); empty when it is a regular
    /// file or nothing is there. For readers that must hand a path to a library that opens it itself.
    static std::string TypeProblem(const std::filesystem::path& path);
};

} // namespace Engine
