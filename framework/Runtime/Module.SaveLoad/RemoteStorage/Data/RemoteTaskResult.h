#pragma once

#include "platform/storage/Bytes.h"

#include <optional>
#include <string>

namespace Brasko::Module::SaveLoad::RemoteStorage::Data {

/// The outcome of one storage operation.
struct RemoteTaskResult {
    std::string message;
    bool success = false;
    /// The bytes read or written; none when a read found no file.
    std::optional<Storage::Bytes> data;

    /// An empty message becomes "success" or "failed".
    RemoteTaskResult(bool success, std::optional<Storage::Bytes> data, std::string message = {});
    static RemoteTaskResult Failed(std::string message);
};

} // namespace Brasko::Module::SaveLoad::RemoteStorage::Data
