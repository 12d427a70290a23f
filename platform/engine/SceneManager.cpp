#include "platform/engine/SceneManager.h"

#include <stdexcept>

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

} // namespace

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
