#include "platform/engine/SceneManager.h"

#include <fstream>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/data/Assets.h"
#include "platform/engine/Log.h"

#include "platform/engine/Scene.h"
#include "platform/engine/World.h"

namespace Engine {
namespace {

World& RequireWorld() {
    World* w = World::Current();
    if (!w)
        throw std::logic_error("SceneManager needs a world");
    return *w;
}

struct BuildListState {
    std::optional<std::vector<std::string>> scenes;
    std::filesystem::path readFrom;
};

BuildListState& Build() {
    static BuildListState state;
    return state;
}

// The "scenes" list of content/Game.json; empty (logged) when the file has a broken one.
std::vector<std::string> ReadBuildList() {
    std::vector<std::string> out;
    std::ifstream in(Assets::ContentRoot() / "Game.json");
    if (!in)
        return out;
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Game.json: JSON syntax error");
        return out;
    }
    auto scenes = json.find("scenes");
    if (scenes == json.end())
        return out;
    bool ok = scenes->is_array();
    for (auto& s : ok ? *scenes : nlohmann::json::array())
        if (s.is_string())
            out.push_back(s.get<std::string>());
        else
            ok = false;
    if (!ok) {
        Log::Error("Game.json: field \"scenes\": expected a list of scene names");
        out.clear();
    }
    return out;
}

} // namespace

const std::vector<std::string>& SceneManager::BuildList() {
    auto& b = Build();
    // Read again when the content folder changed (tests use several).
    if (!b.scenes || (b.readFrom != Assets::ContentRoot() && !b.readFrom.empty())) {
        b.scenes = ReadBuildList();
        b.readFrom = Assets::ContentRoot();
    }
    return *b.scenes;
}

void SceneManager::SetBuildList(std::vector<std::string> scenes) {
    Build().scenes = std::move(scenes);
    Build().readFrom.clear();
}

int SceneManager::BuildIndexOf(std::string_view sceneName) {
    const auto& list = BuildList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == sceneName)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const auto& list = BuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Error("LoadScene: no scene at build index " + std::to_string(buildIndex) + " (the build list has " +
                   std::to_string(list.size()) + ")");
        auto op = std::make_shared<SceneLoadOperation>();
        return op;
    }
    return LoadScene(list[static_cast<std::size_t>(buildIndex)], mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return RequireWorld().RequestLoad(name, mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return RequireWorld().RequestLoad(name, mode);
}

void SceneManager::UnloadScene(std::string_view name) { RequireWorld().RequestUnload(name); }

std::vector<Scene*> SceneManager::LoadedScenes() {
    World* w = World::Current();
    return w ? w->LoadedScenes() : std::vector<Scene*>{};
}

int SceneManager::SceneCount() { return static_cast<int>(LoadedScenes().size()); }

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (Scene* s : LoadedScenes())
        if (s->Name() == name)
            return s;
    return nullptr;
}

Scene* SceneManager::ActiveScene() {
    World* w = World::Current();
    return w ? w->ActiveScene() : nullptr;
}

void SceneManager::SetActiveScene(Scene* scene) { RequireWorld().SetActiveScene(scene); }

Signal<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() {
    static Signal<Scene*, LoadSceneMode> signal;
    return signal;
}

Signal<const std::string&>& SceneManager::SceneUnloaded() {
    static Signal<const std::string&> signal;
    return signal;
}

} // namespace Engine
