#pragma once

#include "framework/Runtime/Module.SaveLoad/RemoteStorage/Base/IRemoteStorage.h"

#include <memory>

namespace Brasko::Module::SaveLoad::RemoteStorage {

/// Picks the storage of the build.
class RemoteStorageSelector {
public:
    /// A new local storage when forced, else the build's storage (RemoteStorage_Android).
    static std::shared_ptr<Base::IRemoteStorage> GetRemoteStorage(bool forceLocalStorage);
    static std::shared_ptr<Base::IRemoteStorage> GetLocalStorage();
};

} // namespace Brasko::Module::SaveLoad::RemoteStorage
