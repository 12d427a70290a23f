/*
 * Builds the craft cut-scene as one tween sequence and plays it. Open resets the stage, mutes the
 * music, fades both dims in, then unlocks skipping and calls onOpen. On the first run two random
 * pictures follow, with backDim left opaque while frontDim acts as a curtain that lifts off each
 * picture and closes over it again. The end restores the music, hides the object and calls
 * onComplete; a skip jumps to that same end.
 */
#include "game/Scripts/Core.DuredeHouse/Craft/SubComp/CraftCartoon.h"

#include "framework/Runtime/Extensions/ListExtension.h"
#include "framework/Runtime/Module.Audio/AudioSingleton.h"
#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/skeletal/AnimationReferenceAsset.h"
#include "platform/skeletal/AnimationState.h"
#include "platform/skeletal/SkeletonData.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"

namespace Tovrin::Core::DuredeHouse::Craft::SubComp {

ENGINE_REGISTER(CraftCartoon);

using Brasko::Module::Audio::AudioSingleton;
using Brasko::Module::Audio::Data::AudioChannel;

void CraftCartoon::Group::Reflect(Engine::Reflector& r) {
    r.Field("graphic", graphic);
    r.Field("anim", anim);
    r.Field("sfx", sfx);
}

void CraftCartoon::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("isPaused", isPaused);
    r.Field("canvas", canvas);
    r.Field("backDim", backDim);
    r.Field("frontDim", frontDim);
    r.Field("skipBtn", skipBtn);
    r.Field("groups", groups);
    r.Field("dimDurationStart", dimDurationStart);
    r.Field("dimDuration", dimDuration);
    r.Field("dimDurationEnd", dimDurationEnd);
    r.Field("finalDelay", finalDelay);
    r.Field("dimEaseIn", dimEaseIn);
    r.Field("dimEaseOut", dimEaseOut);
    r.Field("isLocked", isLocked);
    r.Field("isShown", isShown);
    r.Method("OnClickSkip", &CraftCartoon::OnClickSkip);
}

namespace {
void ShowDim(const Engine::Ref<Engine::UI::CanvasGroup>& dim) {
    if (!dim)
        return;
    dim->GetGameObject()->SetActive(true);
    dim->SetAlpha(0.0f);
}

// Length in seconds, looked up by name in the graphic's own skeleton data; 0 when the graphic, its
// data or the animation is missing, which leaves the picture only its fade times.
float AnimDuration(const CraftCartoon::Group& group) {
    if (!group.anim || !group.graphic || !group.graphic->GetSkeletonData())
        return 0.0f;
    const auto* anim = group.graphic->GetSkeletonData()->FindAnimation(group.anim->AnimationName());
    return anim ? anim->Duration() : 0.0f;
}
} // namespace

void CraftCartoon::Open(Callback onOpen, Callback onComplete) {
    if (isPaused)
        isPaused->SetValue(true);
    // Locked until the dims are up, so that a skip cannot complete the sequence before onOpen has
    // run.
    isLocked = true;
    GetGameObject()->SetActive(true);
    if (canvas)
        canvas->SetActive(true);
    ShowDim(backDim);
    ShowDim(frontDim);
    if (skipBtn)
        skipBtn->SetAlpha(0.0f);
    for (auto& group : groups) {
        if (!group.graphic)
            continue;
        group.graphic->GetAnimationState()->ClearTracks();
        group.graphic->GetGameObject()->SetActive(false);
    }
    AudioSingleton::SetControlVolume(AudioChannel::Bgm, 0.0f);
    // A run still going is dropped without completing, so its onComplete is not called.
    _seq.Kill();
    _seq = ::Tween::Sequence::Create();
    _seq.SetLink(GetGameObject());
    // Without backDim the interval keeps the timing and gives the frontDim fade below a step to
    // join.
    if (backDim)
        _seq.Append(::Tween::Fade(backDim.Get(), 1.0f, dimDurationStart).SetEase(dimEaseIn));
    else
        _seq.AppendInterval(dimDurationStart);
    if (frontDim)
        _seq.Join(::Tween::Fade(frontDim.Get(), 1.0f, dimDurationStart).SetEase(dimEaseIn));
    _seq.AppendCallback(Engine::BindLambda(this, [onOpen](CraftCartoon* self) {
        self->isLocked = false;
        if (onOpen)
            onOpen();
        // A tween of its own, outside _seq, so this fade adds no time to the cut-scene.
        if (self->skipBtn)
            ::Tween::Fade(self->skipBtn.Get(), 1.0f, self->dimDuration).SetEase(self->dimEaseIn);
    }));
    // On later runs nothing is appended, so the sequence completes right after onOpen, at 0.5 s
    // with the default durations.
    if (!isShown)
        AppendPictures(_seq);
    _seq.OnComplete(Engine::BindLambda(this, [onComplete](CraftCartoon* self) {
        AudioSingleton::SetControlVolume(AudioChannel::Bgm, 1.0f);
        self->GetGameObject()->SetActive(false);
        if (onComplete)
            onComplete();
    }));
}

void CraftCartoon::AppendPictures(::Tween::Sequence& seq) {
    isShown = true;
    const auto chosen = Brasko::Extensions::ListExtension::GetRandomElements(groups, 2);
    if (!chosen)
        return;
    for (std::size_t i = 0; i < chosen->size(); ++i)
        AppendPicture(seq, (*chosen)[i], i + 1 == chosen->size() ? dimDurationEnd : dimDuration);
    seq.AppendInterval(finalDelay);
}

// The cover fade is timed to end with the animation: 3 s with a cover of 0.5 s waits 2.5 s, then
// closes for 0.5 s. An animation shorter than its cover waits 0 s, and the cover starts once the
// joined fade-out is over.
void CraftCartoon::AppendPicture(::Tween::Sequence& seq, const Group& group, float coverDuration) {
    // Copied because the callbacks run after the caller's list of chosen groups is gone.
    const Group g = group;
    seq.AppendCallback([g] {
        if (!g.graphic)
            return;
        g.graphic->GetGameObject()->SetActive(true);
        if (g.anim)
            g.graphic->GetAnimationState()->SetAnimation(0, g.anim->AnimationName(), false);
        if (g.sfx)
            g.sfx->PlayOneShot();
    });
    seq.AppendInterval(std::max(0.0f, AnimDuration(g) - coverDuration));
    if (frontDim)
        seq.Join(::Tween::Fade(frontDim.Get(), 0.0f, dimDuration).SetEase(dimEaseOut));
    if (frontDim)
        seq.Append(::Tween::Fade(frontDim.Get(), 1.0f, coverDuration).SetEase(dimEaseIn));
    else
        seq.AppendInterval(coverDuration);
    seq.AppendCallback([g] {
        if (g.graphic)
            g.graphic->GetGameObject()->SetActive(false);
    });
}

void CraftCartoon::OnClickSkip() {
    if (isLocked)
        return;
    // Passing true completes the sequence instead of just stopping it, so the music returns and
    // onComplete still runs.
    _seq.Kill(true);
}

void CraftCartoon::OnDisable() {
    _seq.Kill();
}

} // namespace Tovrin::Core::DuredeHouse::Craft::SubComp
