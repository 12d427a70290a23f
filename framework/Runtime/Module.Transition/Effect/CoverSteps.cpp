/*
 * Wraps an effect's main tween in shared steps: a sound at time 0 and a fade of the loading group,
 * which follows the main tween when covering and accompanies it when uncovering. ShowLoadingGroup
 * belongs before Cover, which does not reset the group's alpha itself.
 */
#include "framework/Runtime/Module.Transition/Effect/CoverSteps.h"

#include "framework/Runtime/Module.Audio/Data/AudioRefSO.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Brasko::Module::Transition::Effect {

namespace {

// Without a sound the callback does nothing. It holds a plain pointer, so the sound asset must
// outlive the sequence.
std::function<void()> PlayOnce(const Audio::Data::AudioRefSO* sfx) {
    return [sfx] {
        if (sfx)
            sfx->PlayOneShot();
    };
}

} // namespace

void CoverSteps::ShowLoadingGroup() const {
    if (!loadingGroup)
        return;
    loadingGroup->GetGameObject()->SetActive(true);
    loadingGroup->SetAlpha(0.0f);
}

::Tween::Sequence CoverSteps::Cover(const Engine::GameObject* owner, const ::Tween::Tween& main) const {
    auto seq = ::Tween::Sequence::Create().SetLink(owner);
    seq.Append(main);
    seq.InsertCallback(0.0f, PlayOnce(startSfx));
    // Appended, so it adds to the length: a 0.5 s main tween with the default 0.2 s gives 0.7 s.
    if (loadingGroup)
        seq.Append(::Tween::Fade(loadingGroup, 1.0f, canvasGroupDuration));
    return seq;
}

::Tween::Sequence CoverSteps::Uncover(const Engine::GameObject* owner, const ::Tween::Tween& main,
                                      std::function<void()> done) const {
    auto seq = ::Tween::Sequence::Create().SetLink(owner);
    seq.Append(main);
    seq.InsertCallback(0.0f, PlayOnce(endSfx));
    if (loadingGroup)
        seq.Join(::Tween::Fade(loadingGroup, 0.0f, canvasGroupDuration));
    // The callback keeps a Ref and asks it again on completion, since the group may be destroyed
    // while the sequence runs.
    Engine::Ref<Engine::UI::CanvasGroup> group(loadingGroup);
    seq.OnComplete([group, done = std::move(done)] {
        if (done)
            done();
        if (Engine::UI::CanvasGroup* g = group.Get())
            g->GetGameObject()->SetActive(false);
    });
    return seq;
}

} // namespace Brasko::Module::Transition::Effect
