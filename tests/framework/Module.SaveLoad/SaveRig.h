/*
 * Shared support for the save tests: small records and holders, a storage that counts its calls,
 * and a Rig that runs the save singleton in a headless world on a temporary content folder. A test
 * builds the Rig, adds holders, places files if needed, and then calls StartUp or StartUpCounting.
 * The remaining helpers look at the save folder and the log afterwards.
 */
#pragma once

#include "framework/Runtime/Module.SaveLoad/RemoteStorage/RemoteStorage_Local.h"
#include "framework/Runtime/Module.SaveLoad/SaveDataHolder/SaveDataHolderBaseT.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "framework/Runtime/Utility/Crypto.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/Files.h"
#include "support/HeadlessWorld.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

namespace SaveTest {

using namespace Brasko::Module::SaveLoad;

/// A small record: a counter and a note; the new game has the note "new".
class CounterRecord : public SaveData::SaveDataBase {
public:
    int count = 0;
    // Differs from the "new" that New sets, so a test can tell a record that was only constructed
    // from one started as a new game.
    std::string note = "constructed";

    void New() override {
        count = 0;
        note = "new";
    }
    void FromJson(std::string_view json) override {
        auto j = nlohmann::ordered_json::parse(json);
        // Parses into a temporary first. A missing or mistyped field throws before the assignment,
        // so this record keeps its old values.
        CounterRecord read;
        read.count = j.at("count").get<int>();
        read.note = j.at("note").get<std::string>();
        *this = read;
    }
    nlohmann::ordered_json ToJsonObject() const override { return {{"count", count}, {"note", note}}; }
};

// Two unrelated holder types with the same record type, and one derived from the first, so lookups
// by holder type can be told apart from lookups by record.
class CounterHolder : public SaveDataHolder::SaveDataHolderBaseT<CounterRecord> {};
class OtherHolder : public SaveDataHolder::SaveDataHolderBaseT<CounterRecord> {};
class DerivedHolder : public CounterHolder {};
// A holder with nothing to save: its record is null.
class RecordlessHolder : public SaveDataHolder::SaveDataHolderBase {
public:
    SaveData::SaveDataBase* SaveData() override { return nullptr; }
};

/// The local storage, counting the operations that reach it, and failing writes on request.
class CountingStorage : public RemoteStorage::RemoteStorage_Local {
public:
    int reads = 0;
    int writes = 0;
    bool refuseWrites = false;
    Tasks::Task<RemoteStorage::Data::RemoteTaskResult> WriteAsync(Storage::Bytes bytes,
                                                                  std::string fileName) override {
        // Counted before the refusal, so writes includes failed attempts. A refused write returns
        // a failed result and leaves the disk untouched.
        ++writes;
        if (refuseWrites)
            return Tasks::FromResult(RemoteStorage::Data::RemoteTaskResult::Failed("refused by the test"));
        return RemoteStorage_Local::WriteAsync(std::move(bytes), std::move(fileName));
    }
    Tasks::Task<RemoteStorage::Data::RemoteTaskResult> ReadAsync(std::string fileName) override {
        ++reads;
        return RemoteStorage_Local::ReadAsync(std::move(fileName));
    }
};

// Twenty bytes, of which the encryption uses the first sixteen.
inline constexpr const char* Key = "0123456789abcdefXYZW";

/// A content folder of its own (with or without the save configuration) and a world on it.
class ContentFolder {
public:
    explicit ContentFolder(bool withConfig, std::string keyText = Key) {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() /
               ("tovrin-save-content-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path / "Resources" / "Brasko");
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a world reads it.
        if (withConfig)
            std::ofstream(path / "Resources" / "Brasko" / "SaveLoadConfig.json")
                << nlohmann::json{{"$type", "SaveLoadConfig"}, {"secret", keyText}}.dump();
    }
    ~ContentFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

class Rig {
public:
    // The world takes its content root from the folder, so content must be complete first.
    explicit Rig(bool withConfig = true, std::string keyText = Key)
        : content(withConfig, std::move(keyText)), world(Options(content.path)) {
        auto* go = Engine::GameObject::Create("SaveLoad");
        singleton = go->AddComponent<SaveLoadSingleton>();
    }

    // Holders become children of the singleton's object. The file name is the plain name plus
    // ".dat", which FileOf repeats; change both together. An inactive holder is switched off only
    // after its fields are set.
    template <class H> H* AddHolder(const std::string& name, bool encrypted = true, bool active = true) {
        auto* go = Engine::GameObject::Create(name, singleton->GetGameObject());
        auto* h = go->AddComponent<H>();
        h->fileName = name;
        h->fileNameHash = name + ".dat";
        h->enableEncryption = encrypted;
        go->SetActive(active);
        return h;
    }

    /// Runs the save singleton's start-up to its end; rethrows its fault.
    bool StartUp() {
        auto task = singleton->InitAsync();
        // Steps frames by hand, ten at most, and stops as soon as the task is done.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i)
            world.StepFrames(1);
        return task.Result();
    }
    /// Start-up, then the counting storage in place of the chosen one.
    std::shared_ptr<CountingStorage> StartUpCounting() {
        // A start-up fault is thrown from here. Swapping the storage only afterwards keeps
        // start-up's own reads and writes out of the counters, which begin at 0.
        StartUp();
        auto storage = std::make_shared<CountingStorage>();
        SaveLoadSingleton::UseRemoteStorage(storage);
        return storage;
    }

    std::filesystem::path Folder() const { return world.DataPath() / "SavesDir" / "Local"; }
    std::filesystem::path FileOf(const std::string& name) const { return Folder() / (name + ".dat"); }
    void PutFile(const std::string& name, const Storage::Bytes& bytes) const {
        // Before a first save the folder may not exist, so a file placed ahead of start-up needs
        // it made here.
        std::filesystem::create_directories(Folder());
        std::ofstream(FileOf(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Storage::Bytes Bytes(const std::string& name) const { return Storage::Files::Read(FileOf(name)).bytes; }
    std::string DecryptedText(const std::string& name) const {
        // Uses the default key, so it fits rigs whose key text has the same first sixteen bytes.
        return Brasko::Utility::Crypto::DecryptFromBytes(Bytes(name), Key);
    }
    std::vector<std::filesystem::path> KeptAside() const {
        std::vector<std::filesystem::path> kept;
        std::error_code ec;
        // With the error code, a missing folder gives an empty list instead of an exception. The
        // order of the entries is not specified.
        for (const auto& e : std::filesystem::directory_iterator(Folder(), ec))
            if (e.path().filename().string().find(".unreadable-") != std::string::npos)
                kept.push_back(e.path());
        return kept;
    }
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const auto& l : world.LogLines())
            if (l.level == Engine::LogLevel::Warning)
                out.push_back(l.text);
        return out;
    }

    // Declared before world, so it is built first and removed last: the world never outlives its
    // content folder.
    ContentFolder content;
    Engine::Testing::HeadlessWorld world;
    SaveLoadSingleton* singleton = nullptr;

private:
    // Static, because it is called from the constructor's initializer list, before the rig is
    // fully built.
    static Engine::Testing::HeadlessWorld::Options Options(const std::filesystem::path& root) {
        Engine::Testing::HeadlessWorld::Options o;
        o.contentRoot = root;
        return o;
    }
};

} // namespace SaveTest
