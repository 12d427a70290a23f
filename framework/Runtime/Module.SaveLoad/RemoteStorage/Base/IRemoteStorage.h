#pragma once

#include "framework/Runtime/Module.SaveLoad/RemoteStorage/Data/RemoteTaskResult.h"
#include "platform/tasks/Task.h"

#include <string>

namespace Brasko::Module::SaveLoad::RemoteStorage::Base {

/// Where save files are kept. Operations fail their task (with the path and the reason) when the storage
/// itself fails; a read that finds no file succeeds without data.
class IRemoteStorage {
public:
    virtual ~IRemoteStorage() = default;
    virtual std::string Name() const = 0;
    virtual std::string GetFilePath(const std::string& fileName) const = 0;
    virtual Tasks::Task<Data::RemoteTaskResult> WriteAsync(Storage::Bytes bytes, std::string fileName) = 0;
    virtual Tasks::Task<Data::RemoteTaskResult> ReadAsync(std::string fileName) = 0;
};

} // namespace Brasko::Module::SaveLoad::RemoteStorage::Base
