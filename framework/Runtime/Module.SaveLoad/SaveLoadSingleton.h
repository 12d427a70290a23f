#pragma once

#include "framework/Runtime/Core/MonoSingleton.h"
#include "framework/Runtime/Module.Initialization/Base/IAsyncInitRequired.h"
#include "framework/Runtime/Module.SaveLoad/Config/SaveLoadConfig.h"
#include "framework/Runtime/Module.SaveLoad/RemoteStorage/Base/IRemoteStorage.h"
#include "framework/Runtime/Module.SaveLoad/SaveDataHolder/SaveDataHolderBase.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Brasko::Module::SaveLoad {

/// The save system's singleton: at start-up it reads the file of every holder below it, and afterwards it
/// hands holders out by their exact type.
class SaveLoadSingleton : public Core::MonoSingleton<SaveLoadSingleton>,
                          public Initialization::Base::IAsyncInitRequired {
public:
    /// The Name of the storage in use, recorded at start-up.
    std::string remoteStorageName;

    /// The storage of every holder; none until start-up has run.
    static ::Brasko::Module::SaveLoad::RemoteStorage::Base::IRemoteStorage* RemoteStorage() {
        return storage_.get();
    }
    /// The save configuration; none until start-up has run, and none when the asset is missing.
    static const ::Brasko::Module::SaveLoad::Config::SaveLoadConfig* Config() { return config_; }

    /// Start-up: loads the configuration, picks the storage, registers the holders below this object
    /// (active ones, first of each exact type) and reads them all. True when every read returned true.
    Tasks::Task<bool> InitAsync() override;

    /// The registered holder whose exact type is T (a base type never matches); none without a live
    /// save singleton. Use the pointer within the current call only.
    template <class T> static T* Get() {
        SaveLoadSingleton* self = nullptr;
        if (!TryGetInstance(self))
            return nullptr;
        auto it = self->_holderDict.find(std::type_index(typeid(T)));
        return it == self->_holderDict.end() ? nullptr : static_cast<T*>(it->second.Get());
    }

    void Reflect(Engine::Reflector& r) override;

    /// Puts another storage in place of the one start-up chose (tools, and tests that watch the storage).
    static void UseRemoteStorage(
        std::shared_ptr<::Brasko::Module::SaveLoad::RemoteStorage::Base::IRemoteStorage> storage) {
        storage_ = std::move(storage);
    }
    /// Forgets the storage and the configuration; a new world starts without them.
    static void ResetStatics();

private:
    std::unordered_map<std::type_index, Engine::Ref<SaveDataHolder::SaveDataHolderBase>> _holderDict;

    static inline std::shared_ptr<::Brasko::Module::SaveLoad::RemoteStorage::Base::IRemoteStorage> storage_;
    static inline const ::Brasko::Module::SaveLoad::Config::SaveLoadConfig* config_ = nullptr;
};

} // namespace Brasko::Module::SaveLoad
