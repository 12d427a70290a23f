#pragma once

#include <functional>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
}
namespace Brasko::Module::Audio::Data {
class AudioRefSO;
}

namespace Brasko::Module::Transition::Effect {

/// What the fade and the mask effects share around their main tween: the loading group, which fades in
/// once the screen is covered and out together with the uncover, and a one-shot sound at the start.
struct CoverSteps {
    Engine::UI::CanvasGroup* loadingGroup = nullptr;
    float canvasGroupDuration = 0.2f;
    const Audio::Data::AudioRefSO* startSfx = nullptr;
    const Audio::Data::AudioRefSO* endSfx = nullptr;

    /// Shows the loading group at alpha 0 (before the cover starts).
    void ShowLoadingGroup() const;
    /// `main`, the start sound at its start, then the loading group's fade-in; tied to `owner`.
    ::Tween::Sequence Cover(const Engine::GameObject* owner, const ::Tween::Tween& main) const;
    /// `main` with the end sound and the loading group's fade-out at its start; `done` runs on completion,
    /// after which the loading group's object goes off.
    ::Tween::Sequence Uncover(const Engine::GameObject* owner, const ::Tween::Tween& main,
                              std::function<void()> done) const;
};

} // namespace Brasko::Module::Transition::Effect
