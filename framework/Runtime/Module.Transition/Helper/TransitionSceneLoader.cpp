#include "framework/Runtime/Module.Transition/Helper/TransitionSceneLoader.h"

#include "framework/Runtime/Module.Transition/TransitionSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::Transition::Helper {

ENGINE_REGISTER(TransitionSceneLoader);

void TransitionSceneLoader::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("uncoverOnStart", uncoverOnStart);
    r.Field("effectIndex", effectIndex);
    r.Field("targetScene", targetScene);
    r.Field("autoStartDelay", autoStartDelay);
    r.Method("LoadTargetScene", &TransitionSceneLoader::LoadTargetScene);
}

void TransitionSceneLoader::Start() {
    if (uncoverOnStart)
        TransitionSingleton::EndTransition();
}

void TransitionSceneLoader::Update() {
    if (started_ || autoStartDelay < 0.0f)
        return;
    waited_ += Engine::Time::DeltaTime();
    if (waited_ >= autoStartDelay)
        LoadTargetScene();
}

void TransitionSceneLoader::LoadTargetScene() {
    started_ = true;
    if (targetScene.empty())
        return;
    // The load is requested once the screen is covered; it happens at the start of the next frame, after
    // the covered frame has been drawn. Without a transition singleton the scene loads at once.
    const std::string scene = targetScene;
    TransitionSingleton::AfterCover(effectIndex, [scene] { Engine::SceneManager::LoadScene(scene); });
}

} // namespace Brasko::Module::Transition::Helper
