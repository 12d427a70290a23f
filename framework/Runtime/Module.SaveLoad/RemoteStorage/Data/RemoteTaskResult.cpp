/*
 * Builds the outcome of a storage operation and fills in a default message from the success flag
 * when the given one is empty.
 */
#include "framework/Runtime/Module.SaveLoad/RemoteStorage/Data/RemoteTaskResult.h"

namespace Brasko::Module::SaveLoad::RemoteStorage::Data {

RemoteTaskResult::RemoteTaskResult(bool success, std::optional<Storage::Bytes> data, std::string message)
    : message(message.empty() ? (success ? "success" : "failed") : std::move(message)), success(success),
      data(std::move(data)) {}

RemoteTaskResult RemoteTaskResult::Failed(std::string message) {
    return RemoteTaskResult(false, std::nullopt, std::move(message));
}

} // namespace Brasko::Module::SaveLoad::RemoteStorage::Data
