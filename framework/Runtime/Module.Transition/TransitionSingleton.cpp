/*
 * Builds one sequence per cover or uncover around the chosen effect and returns it, so that
 * callers can append their own steps. A cover runs the effect, then sets the music volume, then
 * raises background loading to High; an uncover first lowers loading to Low and waits 0.2 seconds,
 * then runs the effect and puts the music back to 1. currIndex carries the choice from
 * StartTransition to the later EndTransition, and _seq holds the sequence in play.
 */
#include "framework/Runtime/Module.Transition/TransitionSingleton.h"

#include <string>

#include "framework/Runtime/Module.Audio/AudioSingleton.h"
#include "framework/Runtime/Module.Transition/Effect/TransitionEffect.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::Transition {

ENGINE_REGISTER(TransitionSingleton);

namespace {
[[maybe_unused]] const bool ResetRegistered = TransitionSingleton::ResetAtStartup();
}

void TransitionSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("targetEffects", targetEffects);
    r.Field("transitionControlVolume", transitionControlVolume);
}

void TransitionSingleton::Start() {
    currIndex = 0;
}

::Tween::Sequence TransitionSingleton::StartTransition(int index) {
    TransitionSingleton* self = nullptr;
    if (!TryGetInstance(self))
        return {};
    // With two effects, index 5 or -1 is logged and becomes 0. With an empty list 0 is out of
    // range too, and Transition then builds its sequence without an effect.
    if (index < 0 || index >= static_cast<int>(self->targetEffects.size())) {
        Engine::Log::Warning("TransitionSingleton: no transition effect at index " + std::to_string(index) +
                             " (" + std::to_string(self->targetEffects.size()) +
                             " effects); the first one covers");
        index = 0;
    }
    self->currIndex = index;
    return self->Transition(true);
}

void TransitionSingleton::AfterCover(int index, std::function<void()> then) {
    ::Tween::Sequence cover = StartTransition(index);
    // Transition has already queued its own steps, so `then` comes after the effect, the volume
    // and the loading priority. The empty sequence returned without a singleton is not active.
    if (cover.IsActive())
        cover.AppendCallback(std::move(then));
    else
        then();
}

void TransitionSingleton::AfterUncover(std::function<void()> then) {
    ::Tween::Sequence uncover = EndTransition();
    if (uncover.IsActive())
        uncover.AppendCallback(std::move(then));
    else
        then();
}

::Tween::Sequence TransitionSingleton::EndTransition() {
    TransitionSingleton* self = nullptr;
    if (!TryGetInstance(self))
        return {};
    return self->Transition(false);
}

bool TransitionSingleton::IsActive() {
    TransitionSingleton* self = nullptr;
    if (!TryGetInstance(self))
        return false;
    for (const auto& effect : self->targetEffects)
        if (const Effect::TransitionEffect* e = effect.Get(); e && e->IsActive())
            return true;
    return false;
}

::Tween::Sequence TransitionSingleton::Transition(bool start) {
    _seq.Kill();
    _seq = ::Tween::Sequence::Create();
    if (!start) {
        _seq.AppendCallback(
            [] { Engine::Application::SetBackgroundLoadingPriority(Engine::ThreadPriority::Low); });
        _seq.AppendInterval(0.2f);
    }
    // An empty effect list still gives a working sequence: the caller's load must run.
    Effect::TransitionEffect* effect = nullptr;
    if (currIndex >= 0 && currIndex < static_cast<int>(targetEffects.size()))
        effect = targetEffects[static_cast<std::size_t>(currIndex)].Get();
    // The effect's method runs here, while the sequence is being built, so the mask and pop
    // effects show their canvas at once; just the returned tweens wait their turn.
    if (effect)
        _seq.Append(start ? effect->StartTransition() : effect->EndTransition());
    const float target = start ? transitionControlVolume : 1.0f;
    _seq.AppendCallback(
        [target] { Audio::AudioSingleton::SetControlVolume(Audio::Data::AudioChannel::Bgm, target); });
    if (start)
        _seq.AppendCallback(
            [] { Engine::Application::SetBackgroundLoadingPriority(Engine::ThreadPriority::High); });
    return _seq;
}

} // namespace Brasko::Module::Transition
