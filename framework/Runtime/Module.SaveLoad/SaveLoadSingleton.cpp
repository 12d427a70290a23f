/*
 * Runs the save system's start-up and keeps the storage and configuration as static state, which
 * the holders reach through RemoteStorage() and Config(). InitAsync sets both before it starts any
 * read, because a holder's guards throw while either is null. A reset hook clears this static
 * state.
 */
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"

#include "framework/Runtime/Module.SaveLoad/RemoteStorage/RemoteStorageSelector.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/Reflector.h"
#include "platform/tasks/Awaiters.h"
#include "platform/tasks/WhenAll.h"

#include <algorithm>

namespace Brasko::Module::SaveLoad {

ENGINE_REGISTER(SaveLoadSingleton);

namespace {
// Kept for the whole run.
[[maybe_unused]] const Engine::Subscription ResetStatics =
    Engine::FrameHooks::AddResetHook([] { SaveLoadSingleton::ResetStatics(); });
} // namespace

void SaveLoadSingleton::ResetStatics() {
    storage_.reset();
    config_ = nullptr;
}

void SaveLoadSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("remoteStorageName", remoteStorageName);
}

Tasks::Task<bool> SaveLoadSingleton::InitAsync() {
    co_await Tasks::BindTo(this);
    config_ = ::Brasko::Module::SaveLoad::Config::SaveLoadConfig::Load();
    storage_ = ::Brasko::Module::SaveLoad::RemoteStorage::RemoteStorageSelector::GetRemoteStorage(false);
    remoteStorageName = storage_->Name();
    _holderDict.clear();

    std::vector<Tasks::Task<bool>> reads;
    // typeid of the dereferenced holder gives the object's own type, not SaveDataHolderBase, and
    // that is the key Get<T>() looks up.
    for (auto* holder : GetComponentsInChildren<SaveDataHolder::SaveDataHolderBase>(false)) {
        // A second holder of a type is left out entirely: neither registered nor read.
        auto [it, added] = _holderDict.try_emplace(std::type_index(typeid(*holder)), holder);
        if (added)
            reads.push_back(holder->ReadAsync());
    }
    std::vector<bool> results = co_await Tasks::WhenAll(std::move(reads));
    // An empty result list counts as success, so a scene without holders does not fail start-up.
    co_return std::all_of(results.begin(), results.end(), [](bool ok) { return ok; });
}

} // namespace Brasko::Module::SaveLoad
