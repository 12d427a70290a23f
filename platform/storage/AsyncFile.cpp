/*
 * Does the blocking disk work inside the coroutine first, then suspends until the next frame and
 * hands back the result it already holds.
 */
#include "platform/storage/AsyncFile.h"

#include "platform/storage/Files.h"
#include "platform/tasks/Awaiters.h"

namespace Storage {

Tasks::Task<FileResult> AsyncFile::ReadAsync(std::filesystem::path path) {
    FileResult result = Files::Read(path);
    co_await Tasks::NextFrame();
    co_return result;
}

Tasks::Task<FileResult> AsyncFile::WriteAsync(std::filesystem::path path, Bytes bytes) {
    FileResult result = Files::ReplaceAtomically(path, bytes);
    co_await Tasks::NextFrame();
    co_return result;
}

} // namespace Storage
