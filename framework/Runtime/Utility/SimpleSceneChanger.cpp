/*
 * Starts a delayed scene load that runs independently of the component. Start launches the task
 * and does not wait for it; Load then waits the given frames and picks the name or the index by
 * sceneType.
 */
#include "framework/Runtime/Utility/SimpleSceneChanger.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tasks/Awaiters.h"

namespace Brasko::Utility {

ENGINE_REGISTER(SimpleSceneChanger);

void SimpleSceneChanger::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("sceneType", sceneType);
    r.Field("targetScene", targetScene);
    r.Field("targetIndex", targetIndex);
    r.Field("loadMode", loadMode);
    r.Field("frameDelay", frameDelay);
}

void SimpleSceneChanger::Start() {
    Load().Forget();
}

Tasks::Task<void> SimpleSceneChanger::Load() {
    // Copied first: the scene change may outlive this object, which the wait does not hold on to.
    SceneType type = sceneType;
    std::string name = targetScene;
    int index = targetIndex;
    Engine::LoadSceneMode mode = loadMode;
    // From here on only the local copies are read, so the load still works if the object is
    // destroyed during the wait.
    co_await Tasks::Frames(frameDelay);
    if (type == SceneType::Index)
        Engine::SceneManager::LoadScene(index, mode);
    else
        Engine::SceneManager::LoadScene(name, mode);
}

} // namespace Brasko::Utility
