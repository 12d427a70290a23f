/*
 * Static front for scene loading that passes requests and queries on to the current world.
 * Requests throw std::logic_error when there is no world, while queries answer with an empty list,
 * zero or null. The build list comes from the content unless one was set in code, and it turns
 * build indices into names.
 */
#include "platform/engine/SceneManager.h"

#include <optional>
#include <stdexcept>

#include "platform/engine/ContentLoader.h"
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

// A list set in code (tests) stands in for the content's own until it is set empty again.
std::optional<std::vector<std::string>>& BuildListOverride() {
    static std::optional<std::vector<std::string>> list;
    return list;
}

} // namespace

// Returns a reference into the list in force, so don't hold it across SetBuildList.
const std::vector<std::string>& SceneManager::BuildList() {
    if (const auto& list = BuildListOverride())
        return *list;
    return ContentLoader::Current().SceneBuildList();
}

void SceneManager::SetBuildList(std::vector<std::string> scenes) {
    if (scenes.empty())
        BuildListOverride().reset();
    else
        BuildListOverride() = std::move(scenes);
}

// Exact, case-sensitive match; with duplicates the first position counts.
int SceneManager::BuildIndexOf(std::string_view sceneName) {
    const auto& list = BuildList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == sceneName)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const auto& list = BuildList();
    // With three scenes, indices 0 to 2 pass, while -1 and 3 are logged. The caller still gets an
    // operation, not null, and no world is asked.
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Log::Error("LoadScene: no scene at build index " + std::to_string(buildIndex) +
                   " (the build list has " + std::to_string(list.size()) + ")");
        auto op = std::make_shared<SceneLoadOperation>();
        return op;
    }
    return LoadScene(list[static_cast<std::size_t>(buildIndex)], mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return RequireWorld().RequestLoad(name, mode);
}

// Same request as LoadScene, which is deferred too.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return RequireWorld().RequestLoad(name, mode);
}

void SceneManager::UnloadScene(std::string_view name) {
    RequireWorld().RequestUnload(name);
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    World* w = World::Current();
    return w ? w->LoadedScenes() : std::vector<Scene*>{};
}

int SceneManager::SceneCount() {
    return static_cast<int>(LoadedScenes().size());
}

// Among loaded scenes sharing a name, the first in the world's list is returned.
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

void SceneManager::SetActiveScene(Scene* scene) {
    RequireWorld().SetActiveScene(scene);
}

// Created on first use and shared by all callers; it belongs to no particular world, so it
// outlives each one.
Signal<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() {
    static Signal<Scene*, LoadSceneMode> signal;
    return signal;
}

Signal<const std::string&>& SceneManager::SceneUnloaded() {
    static Signal<const std::string&> signal;
    return signal;
}

} // namespace Engine
