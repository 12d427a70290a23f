#pragma once

#include "framework/Runtime/Module.SaveLoad/RemoteStorage/Base/IRemoteStorage.h"

namespace Brasko::Module::SaveLoad::RemoteStorage {

/// Save files in the persistent data folder, under "SavesDir/Local". Writes replace a file atomically, so
/// a crash mid-write leaves the old file or the new one.
class RemoteStorage_Local : public Base::IRemoteStorage {
public:
    std::string Name() const override { return "Local"; }
    /// The data folder joined with "SavesDir", "Local" and `fileName`; "Local" does not follow Name().
    std::string GetFilePath(const std::string& fileName) const override;
    Tasks::Task<Data::RemoteTaskResult> WriteAsync(Storage::Bytes bytes, std::string fileName) override;
    Tasks::Task<Data::RemoteTaskResult> ReadAsync(std::string fileName) override;
};

} // namespace Brasko::Module::SaveLoad::RemoteStorage
