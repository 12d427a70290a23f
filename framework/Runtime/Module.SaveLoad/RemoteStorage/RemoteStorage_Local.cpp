/*
 * Turns file reads and writes into task results: GetFilePath gives the path, the file call is
 * awaited, and its outcome becomes a result or an exception. A disk failure therefore reaches the
 * caller by exception, not as a result with `success` false.
 */
#include "framework/Runtime/Module.SaveLoad/RemoteStorage/RemoteStorage_Local.h"

#include "platform/storage/AsyncFile.h"
#include "platform/storage/DataFolder.h"

#include <stdexcept>

namespace Brasko::Module::SaveLoad::RemoteStorage {

std::string RemoteStorage_Local::GetFilePath(const std::string& fileName) const {
    return (Storage::DataFolder::Data() / "SavesDir" / "Local" / fileName).string();
}

Tasks::Task<Data::RemoteTaskResult> RemoteStorage_Local::WriteAsync(Storage::Bytes bytes,
                                                                    std::string fileName) {
    // Both parameters are taken by value, so they live in the coroutine across the await and
    // `bytes` can still be moved into the result.
    const std::string path = GetFilePath(fileName);
    Storage::FileResult written = co_await Storage::AsyncFile::WriteAsync(path, bytes);
    if (!written.ok)
        throw std::runtime_error(written.error);
    co_return Data::RemoteTaskResult(true, std::move(bytes), "success");
}

Tasks::Task<Data::RemoteTaskResult> RemoteStorage_Local::ReadAsync(std::string fileName) {
    const std::string path = GetFilePath(fileName);
    Storage::FileResult read = co_await Storage::AsyncFile::ReadAsync(path);
    if (!read.ok)
        throw std::runtime_error(read.error);
    if (!read.exists)
        co_return Data::RemoteTaskResult(true, std::nullopt, "success");
    co_return Data::RemoteTaskResult(true, std::move(read.bytes), "success");
}

} // namespace Brasko::Module::SaveLoad::RemoteStorage
