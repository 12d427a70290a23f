// A save file's bytes through the holder that owns it, as start-up reads it: the read (decryption, the JSON
// into the record), the holder's queries, one change and its write. Whatever the file holds, afterwards
// the file on disk reads back as exactly the holder's record, and a file that was refused is kept aside
// byte for byte; either failing aborts the run.
//
// Input: one byte naming the holder, then the file. 'l' (levels), 'h' (house), 'n' (hints), 't'
// (tutorials) take the rest as the bytes on disk; the upper-case letters take it as the record's plain
// text and encrypt it first, so that mutations reach the record's reader through the cipher. Any other
// first byte picks a holder by its value and takes the bytes as they are.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "FuzzWorld.h"
#include "framework/Runtime/Module.SaveLoad/Config/SaveLoadConfig.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "framework/Runtime/Utility/Crypto.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_Hint.h"
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_House.h"
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_Level.h"
#include "game/Scripts/Module.SaveLoad/SaveData/SaveData_Tutorial.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Hint.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Tutorial.h"
#include "platform/data/Assets.h"
#include "platform/engine/Json.h"
#include "support/FakeGameServices.h"

namespace {

namespace fs = std::filesystem;
using Brasko::Module::SaveLoad::SaveLoadSingleton;
using Brasko::Module::SaveLoad::SaveData::SaveDataBase;
using Brasko::Module::SaveLoad::SaveDataHolder::SaveDataHolderBase;
using Brasko::Utility::Crypto;
using namespace Tovrin::Module::SaveLoad;
using HintType = Architecture::HintType;
using CatFlag = SaveDataHolder::SaveDataHolder_House::CatFlag;
using FurnitureState = SaveDataHolder::SaveDataHolder_House::FurnitureState;

[[noreturn]] void Fault(const std::string& what) {
    std::fprintf(stderr, "save-file fuzz: %s\n", what.c_str());
    std::abort();
}

// The save objects of the shipped first scene (the save singleton with its holders and their settings,
// and the achievement singleton they report to), as a scene of their own.
const std::string& SaveObjectsScene() {
    static const std::string text = [] {
        const fs::path file = Engine::Assets::ContentRoot() / "Scenes" / "Logo.json";
        const Engine::Json init =
            Engine::ParseContentJson(Engine::ReadContentText(file, "Logo.json"), "Logo.json");
        Engine::Json objects = Engine::Json::array();
        // Prefab instances carry no name of their own; the save objects are plain objects.
        for (const Engine::Json& object : init.at("objects")) {
            const std::string name = object.value("name", "");
            if (name == "SaveLoadSingleton" || name == "AchievementSingleton")
                objects.push_back(object);
        }
        if (objects.size() != 2)
            Fault("Logo.json lacks the save or the achievement singleton");
        return Engine::Json{{"$type", "Scene"}, {"objects", objects}}.dump();
    }();
    return text;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The shipped configuration's key text, which the holders use.
const std::string& ShippedKey() {
    static const std::string key =
        Engine::Resources::Load<Brasko::Module::SaveLoad::Config::SaveLoadConfig>("Brasko/SaveLoadConfig")
            ->Secret();
    return key;
}

// The holder's queries and one change that marks it dirty; each holder gets the calls a session makes.
void Exercise(SaveDataHolder::SaveDataHolder_Level& level) {
    const auto* current = level.GetCurrLevel();
    (void)level.IsNewPlay();
    (void)level.GetMaxLevel();
    (void)level.IsTutorialClear();
    const Tovrin::Core::Puzzle::Data::SO_LevelData* next = nullptr;
    (void)level.GetNextLevel(next);
    for (const auto* l : level.levelTable->MainLevels()) {
        (void)level.GetLevelIndex(l);
        (void)level.GetLevelProgress(l);
    }
    (void)level.ShowEpilogue();
    (void)level.ShowEndingPopup();
    (void)level.OnVisitDuredeHouse(current);
    level.OnClearLevel(current, Architecture::LevelResultStatistic());
}

void Exercise(SaveDataHolder::SaveDataHolder_House& house) {
    for (int bit = 0; bit < 8; ++bit)
        (void)house.IsCatEarned(static_cast<CatFlag>(1 << bit));
    for (const auto* piece : house.allFurniture)
        (void)house.GetFurnitureState(piece->NameKey());
    const std::string piece = house.allFurniture.empty() ? "Sofa" : house.allFurniture.front()->NameKey();
    house.EarnFurniture(piece);
    house.CraftFurniture(piece);
    house.ToggleFurnitureState(piece, FurnitureState::Placed);
    house.EarnCat(CatFlag::Nabi);
}

void Exercise(SaveDataHolder::SaveDataHolder_Hint& hint,
              const Tovrin::Core::Puzzle::Data::SO_LevelData* level) {
    (void)hint.HintEnergy();
    (void)hint.GetHintPrice(level, HintType::Half);
    (void)hint.GetHintPrice(level, HintType::Full);
    if (!hint.UseHint(level, HintType::Half))
        hint.AddHintEnergy(1);
}

void Exercise(SaveDataHolder::SaveDataHolder_Tutorial& tutorial) {
    (void)tutorial.IsDisabled("Guide_Move");
    (void)tutorial.CheckTutorialDisabledAndSet("Guide_Fuzz");
}

// The record the file on disk holds now, read as a fresh record of the holder's kind would read it.
template <class Record> std::string RecordOnDisk(const SaveDataHolderBase& holder) {
    const std::string bytes = ReadFile(holder.FilePath());
    Record record;
    try {
        const std::string text =
            holder.enableEncryption
                ? Crypto::DecryptFromBytes(Storage::Bytes(bytes.begin(), bytes.end()), ShippedKey())
                : bytes;
        record.FromJson(text);
    } catch (const std::exception& e) {
        Fault("the file written for " + holder.fileName + " does not read back: " + e.what());
    }
    return record.ToJson();
}

// The kept-aside copies of the holder's file, if any.
std::string KeptAside(const SaveDataHolderBase& holder) {
    const fs::path file = holder.FilePath();
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(file.filename().string() + ".unreadable-"))
            return ReadFile(entry.path());
    return {};
}

// The holder's session after start-up's read, then the checks on its file.
template <class Holder, class Record, class Run>
void RunAndCheck(Engine::Testing::HeadlessWorld& world, Holder& holder, std::string_view original,
                 Run exercise) {
    exercise(holder);
    if (!world.StepUntil([&] { return !holder.IsDirty() && !holder.IsBlocked(); }, 600))
        Fault("the write of " + holder.fileName + " never ended");
    const std::string aside = KeptAside(holder);
    if (!aside.empty() && aside != original)
        Fault("the refused file of " + holder.fileName + " was not kept aside byte for byte");
    if (RecordOnDisk<Record>(holder) != holder.data.ToJson())
        Fault("the file of " + holder.fileName + " does not hold the holder's record");
}

// One input through the holder of type Holder: its file in place, start-up's read, the session, the checks.
template <class Holder, class Record, class Run>
void Fuzz(std::string_view bytes, bool plainText, Run exercise) {
    Services::Testing::ScopedFakeGameServices services;
    services->signedIn = true;
    Engine::Testing::HeadlessWorld world(WorldOptions());
    if (world.LoadSceneJson(SaveObjectsScene(), "Saves") == nullptr)
        Fault("the save objects of the first scene do not load");
    SaveLoadSingleton* singleton = nullptr;
    if (!SaveLoadSingleton::TryGetInstance(singleton))
        Fault("no save singleton");
    Holder* holder = singleton->GetComponentInChildren<Holder>();
    if (holder == nullptr)
        Fault("the first scene has no such holder");

    // The storage, and with it the holder's path, exists only once start-up runs; the file goes in first,
    // as one left by an earlier run would be there.
    const fs::path file = world.DataPath() / "SavesDir" / "Local" / holder->fileNameHash;
    std::string original(bytes);
    if (plainText) {
        const Storage::Bytes cipher = Crypto::EncryptToBytes(bytes, ShippedKey());
        original.assign(cipher.begin(), cipher.end());
    }
    WriteFile(file, original);

    auto read = singleton->InitAsync();
    if (!world.StepUntil([&] { return read.IsCompleted(); }, 600))
        Fault("start-up's read never ended");
    if (holder->FilePath() != file.string())
        Fault("the holder's file is not where the fuzz target put it: " + holder->FilePath());
    RunAndCheck<Holder, Record>(world, *holder, original, exercise);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char selector = static_cast<char>(data[0]);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string_view letters = "lhnt";
    std::size_t kind = letters.find(static_cast<char>(selector | 0x20));
    const bool plainText = kind != std::string_view::npos && (selector & 0x20) == 0;
    if (kind == std::string_view::npos)
        kind = static_cast<unsigned char>(selector) % letters.size();

    using namespace SaveDataHolder;
    switch (kind) {
    case 0:
        Fuzz<SaveDataHolder_Level, SaveData::SaveData_Level>(bytes, plainText, [](auto& h) { Exercise(h); });
        break;
    case 1:
        Fuzz<SaveDataHolder_House, SaveData::SaveData_House>(bytes, plainText, [](auto& h) { Exercise(h); });
        break;
    case 2:
        Fuzz<SaveDataHolder_Hint, SaveData::SaveData_Hint>(bytes, plainText, [](auto& h) {
            Exercise(h, SaveLoadSingleton::Get<SaveDataHolder_Level>()->levelTable->MainLevels().front());
        });
        break;
    default:
        Fuzz<SaveDataHolder_Tutorial, SaveData::SaveData_Tutorial>(bytes, plainText,
                                                                   [](auto& h) { Exercise(h); });
        break;
    }
    return 0;
}
