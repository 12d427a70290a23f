/*
 * Creates the storage objects, a new one on each call. Both kinds use the same folder, because
 * RemoteStorage_Android changes only the name, so a forced local storage finds the same save
 * files.
 */
#include "framework/Runtime/Module.SaveLoad/RemoteStorage/RemoteStorageSelector.h"

#include "framework/Runtime/Module.SaveLoad/RemoteStorage/RemoteStorage_Android.h"

namespace Brasko::Module::SaveLoad::RemoteStorage {

std::shared_ptr<Base::IRemoteStorage> RemoteStorageSelector::GetRemoteStorage(bool forceLocalStorage) {
    if (forceLocalStorage)
        return std::make_shared<RemoteStorage_Local>();
    return std::make_shared<RemoteStorage_Android>();
}

std::shared_ptr<Base::IRemoteStorage> RemoteStorageSelector::GetLocalStorage() {
    return std::make_shared<RemoteStorage_Local>();
}

} // namespace Brasko::Module::SaveLoad::RemoteStorage
