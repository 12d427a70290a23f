#pragma once

#include <functional>
#include <vector>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"

namespace Brasko::Module::Transition {

namespace Effect {
class TransitionEffect;
}

/// Covers the screen before a scene change and uncovers it after, with one of its effects. The caller
/// appends its scene load to the covering sequence; the new scene's start calls EndTransition. While
/// covered, the music is lowered to `transitionControlVolume` and background loading runs at High.
class TransitionSingleton : public Core::MonoSingleton<TransitionSingleton> {
public:
    /// Covers with effect `index`; none without a singleton. An index outside `targetEffects` covers with
    /// the first effect (and says so in the log), so that the load the caller appends still runs.
    static ::Tween::Sequence StartTransition(int index = 0);
    /// Uncovers with the effect the last StartTransition chose; none without a singleton.
    static ::Tween::Sequence EndTransition();
    /// Whether any effect is showing; false without a singleton.
    static bool IsActive();
    /// Runs `then` once effect `index` has covered the screen, or at once without a singleton, so that no
    /// caller waits for a step that never comes. A cover shows the moment it is asked for: ask when due.
    static void AfterCover(int index, std::function<void()> then);
    /// The same for the uncover that EndTransition starts.
    static void AfterUncover(std::function<void()> then);

    int CurrIndex() const { return currIndex; }

    void Reflect(Engine::Reflector& r) override;

    std::vector<Engine::Ref<Effect::TransitionEffect>> targetEffects;
    float transitionControlVolume = 1.0f;

protected:
    void Start() override;

private:
    ::Tween::Sequence Transition(bool start);

    int currIndex = 0;
    ::Tween::Sequence _seq;
};

} // namespace Brasko::Module::Transition
