/*
 * Fades the logo in and, once the hold time and start-up are both over, chains fade-out,
 * transition and scene load into one tween sequence. Start queues the fade-in and sets the timer
 * going; LateUpdate polls for the moment to leave. The timer doubles as the state: zero or more
 * means waiting, negative means the exit has begun.
 */
#include "game/Scripts/Core.Flow/InitFlowHandler.h"

#include "framework/Runtime/Effect/SimpleFadeEffect.h"
#include "framework/Runtime/Module.Initialization/ObjectInitializer.h"
#include "framework/Runtime/Module.Transition/TransitionSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Sequence.h"

namespace Tovrin::Core::Flow {

ENGINE_REGISTER(InitFlowHandler);

using Brasko::Module::Initialization::ObjectInitializer;
using Brasko::Module::Transition::TransitionSingleton;

void InitFlowHandler::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("initializer", initializer);
    r.Field("logo", logo);
    r.Field("initDelay", initDelay);
    r.Field("waitDelay", waitDelay);
    r.Field("titleScn", titleScn);
}

void InitFlowHandler::Start() {
    auto seq = ::Tween::Sequence::Create();
    seq.AppendInterval(initDelay);
    if (auto* fade = logo.Get())
        seq.Append(fade->FadeIn(true));
    timer = Engine::Time::DeltaTime();
}

void InitFlowHandler::LateUpdate() {
    if (timer < 0.0f)
        return;
    timer += Engine::Time::DeltaTime();
    auto* init = initializer.Get();
    // With the default delays of 1 and 2 this holds until the timer reaches 3 seconds. A missing
    // initializer counts as start-up still running.
    if (timer < initDelay + waitDelay || !init || init->InitState() == ObjectInitializer::State::None)
        return;
    // Later frames now return at the first check, so the exit is queued once.
    timer = -1.0f;
    auto seq = ::Tween::Sequence::Create();
    if (auto* fade = logo.Get())
        seq.Append(fade->FadeOut(true));
    TransitionSingleton* transition = nullptr;
    if (TransitionSingleton::TryGetInstance(transition))
        seq.Append(TransitionSingleton::StartTransition(0));
    // Not tied to the logo: the load must happen even though this scene is on its way out.
    seq.AppendCallback(
        [scene = titleScn] { Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Single); });
}

} // namespace Tovrin::Core::Flow
