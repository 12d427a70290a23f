#pragma once

#include "platform/storage/FileResult.h"
#include "platform/tasks/Task.h"

#include <filesystem>

namespace Storage {

/// Awaitable whole-file operations for the main loop. The bytes move when the operation starts (so what is
/// on disk no longer depends on the caller's later changes); the awaiting coroutine resumes on the main
/// loop in a later frame, at update timing, with the outcome. Failures come back in the result, never as
/// a fault of the task.
class AsyncFile {
public:
    /// Reads the whole file now; a missing file gives ok with exists false.
    static Tasks::Task<FileResult> ReadAsync(std::filesystem::path path);
    /// Replaces the whole file now, atomically (see Files::ReplaceAtomically), creating missing folders.
    static Tasks::Task<FileResult> WriteAsync(std::filesystem::path path, Bytes bytes);
};

} // namespace Storage
