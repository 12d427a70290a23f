#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelData.h"
#include "game/Scripts/Core.Puzzle/Data/SO_LevelTable.h"
#include "game/Scripts/Module.Achievement/AchievementSingleton.h"
#include "game/Scripts/Module.Achievement/SO_Achievement.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Hint.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Level.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Tutorial.h"
#include "platform/data/Assets.h"
#include "platform/engine/GameObject.h"
#include "support/FakeGameServices.h"
#include "support/HeadlessWorld.h"

namespace HolderTesting {

using Tovrin::Core::Puzzle::Data::SO_LevelData;
using Tovrin::Core::Puzzle::Data::SO_LevelTable;
using Tovrin::Module::Achievement::SO_Achievement;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Hint;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Level;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Tutorial;

/// A headless world with signed-in fake game services, an achievement singleton, and (on request) the
/// save singleton with the four holders below it, started as start-up would start it.
class HolderTestWorld {
public:
    HolderTestWorld() {
        Engine::Assets::AddFromJson("Resources/Brasko/SaveLoadConfig",
                                    R"({"$type": "SaveLoadConfig", "secret": "holder-tests-key-16"})");
        services->signedIn = true;
        Engine::GameObject::Create("Achievements")
            ->AddComponent<Tovrin::Module::Achievement::AchievementSingleton>();
    }

    /// An achievement asset owned by the world, reported under `key`.
    const SO_Achievement* Achievement(const std::string& key) {
        auto a = std::make_unique<SO_Achievement>();
        a->SetName(key);
        a->SetSteamKey(key);
        achievements_.push_back(std::move(a));
        return achievements_.back().get();
    }

    /// A level asset owned by the world.
    SO_LevelData* Level(const std::string& name, int stepLimit = 30) {
        auto l = std::make_unique<SO_LevelData>();
        l->SetName(name);
        l->stepLimit = stepLimit;
        levels_.push_back(std::move(l));
        return levels_.back().get();
    }

    /// A table of main and bonus levels owned by the world.
    const SO_LevelTable* Table(std::vector<const SO_LevelData*> main,
                               std::vector<const SO_LevelData*> bonus = {}) {
        auto t = std::make_unique<SO_LevelTable>();
        t->SetMainLevels(std::move(main));
        t->SetBonusLevels(std::move(bonus));
        tables_.push_back(std::move(t));
        return tables_.back().get();
    }

    /// A lone holder, not registered with any save singleton (for the holders' own logic).
    template <class T> T* LoneHolder() { return Engine::GameObject::Create("Lone")->AddComponent<T>(); }

    /// The save singleton with one holder of each kind, plain-text files, read as start-up reads them.
    /// `configure` sets the holders' scene data before the read.
    template <class Configure> void StartSaves(Configure configure) {
        saves = Engine::GameObject::Create("SaveLoad");
        auto* singleton = saves->AddComponent<Brasko::Module::SaveLoad::SaveLoadSingleton>();
        level = AddHolder<SaveDataHolder_Level>("Level", "level.sav");
        house = AddHolder<SaveDataHolder_House>("House", "house.sav");
        hint = AddHolder<SaveDataHolder_Hint>("Hint", "hint.sav");
        tutorial = AddHolder<SaveDataHolder_Tutorial>("Tutorial", "tutorial.sav");
        configure();
        auto read = singleton->InitAsync();
        StepUntil([&] { return read.IsCompleted(); });
        startedOk = read.IsCompleted() && read.Result();
    }
    void StartSaves() {
        StartSaves([] {});
    }

    /// Steps frames until the holders' writes have finished.
    void FlushWrites() {
        StepUntil([&] {
            for (Brasko::Module::SaveLoad::SaveDataHolder::SaveDataHolderBase* h :
                 std::initializer_list<Brasko::Module::SaveLoad::SaveDataHolder::SaveDataHolderBase*>{
                     level, house, hint, tutorial})
                if (h && (h->IsDirty() || h->IsBlocked()))
                    return false;
            return true;
        });
    }

    /// Throws the save objects away and starts them again from the files.
    template <class Configure> void RestartSaves(Configure configure) {
        FlushWrites();
        Engine::DestroyImmediate(saves);
        StartSaves(configure);
    }
    void RestartSaves() {
        RestartSaves([] {});
    }

    template <class Predicate> void StepUntil(Predicate done, int maxFrames = 20) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            world.StepFrames(1);
    }

    Services::Testing::ScopedFakeGameServices services;
    Engine::Testing::HeadlessWorld world;
    Engine::GameObject* saves = nullptr;
    SaveDataHolder_Level* level = nullptr;
    SaveDataHolder_House* house = nullptr;
    SaveDataHolder_Hint* hint = nullptr;
    SaveDataHolder_Tutorial* tutorial = nullptr;
    bool startedOk = false;

private:
    template <class T> T* AddHolder(const std::string& name, const std::string& file) {
        auto* holder = Engine::GameObject::Create(name, saves)->AddComponent<T>();
        holder->enableEncryption = false;
        holder->fileName = name;
        holder->fileNameHash = file;
        return holder;
    }

    std::vector<std::unique_ptr<SO_Achievement>> achievements_;
    std::vector<std::unique_ptr<SO_LevelData>> levels_;
    std::vector<std::unique_ptr<SO_LevelTable>> tables_;
};

} // namespace HolderTesting
