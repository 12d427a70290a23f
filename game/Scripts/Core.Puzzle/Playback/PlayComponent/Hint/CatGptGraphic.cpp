/*
 * Plays a skeletal figure on three tracks (0 the body, 1 the direction sign, 2 the bounce) next to
 * a fading hint bar. `OpenHint` and `CloseHint` each start a body clip and leave the rest of their
 * work to that clip's end through `AfterEntry`, guarded by `token_`. The bar object's active flag
 * doubles as the shown state, so `OnAnimation` does nothing from the moment the bar appears until
 * its closing fade has completed.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/Hint/CatGptGraphic.h"

#include <algorithm>

#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UiTweens.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint {

ENGINE_REGISTER(CatGptGraphic);

namespace {
void PlayOnce(const CatGptGraphic::Audio* sfx) {
    if (sfx)
        sfx->PlayOneShot();
}
} // namespace

void CatGptGraphic::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("idleAnim", idleAnim);
    r.Field("returnAnim", returnAnim);
    r.Field("parentOnIdle", parentOnIdle);
    r.Field("parentOnHint", parentOnHint);
    r.Field("hintEnergyGroup", hintEnergyGroup);
    r.Field("hintEnergySlider", hintEnergySlider);
    r.Field("hintEnergyFill", hintEnergyFill);
    r.Field("fullColor", fullColor);
    r.Field("zeroColor", zeroColor);
    r.Field("hintStartAnim", hintStartAnim);
    r.Field("hintIdleAnim", hintIdleAnim);
    r.Field("hintEndAnim", hintEndAnim);
    r.Field("hintCancelledAnim", hintCancelledAnim);
    r.Field("postHintEndAnim", postHintEndAnim);
    r.Field("dirAnims", dirAnims);
    r.Field("noDir", noDir);
    r.Field("boingAnim", boingAnim);
    r.Field("gptPreAppear", gptPreAppear);
    r.Field("gptPostAppear", gptPostAppear);
    r.Field("gptUpdate", gptUpdate);
    r.Field("gptCancel", gptCancel);
    r.Field("gptDone", gptDone);
}

// The component is looked up while the handle has not been set, then reused. A null result means
// there is no skeleton to play on; `PlayAnim` and `IsLooping` both check for it.
Skeletal::AnimationState* CatGptGraphic::Anim() {
    if (!_anim.WasSet())
        _anim = GetComponent<Skeletal::SkeletonComponent>();
    auto* skeleton = _anim.Get();
    return skeleton ? skeleton->GetAnimationState() : nullptr;
}

bool CatGptGraphic::IsHintShown() const {
    auto* group = hintEnergyGroup.Get();
    return group && group->GetGameObject()->ActiveSelf();
}

// With `add` the clip queues behind what the track already holds; without it the clip takes over
// at once. The result is null without a skeleton, so callers test it before setting a mix.
Skeletal::TrackEntryPtr CatGptGraphic::PlayAnim(const std::string& animName, int track, bool loop, bool add) {
    Skeletal::AnimationState* state = Anim();
    if (!state)
        return nullptr;
    if (animName.empty()) {
        if (add)
            return state->AddEmptyAnimation(track, 0.0f, 0.0f);
        return state->SetEmptyAnimation(track, 0.0f);
    }
    if (add)
        return state->AddAnimation(track, animName, loop, 0.0f);
    return state->SetAnimation(track, animName, loop);
}

// An entry queued behind the loop would soon replace it, so the clip counts as looping only when
// nothing follows it.
bool CatGptGraphic::IsLooping(const std::string& animName) {
    Skeletal::AnimationState* state = Anim();
    auto entry = state ? state->GetCurrent(0) : nullptr;
    return entry && entry->Loop() && entry->AnimationName() == animName && !entry->Next();
}

void CatGptGraphic::UpdateHintDirection(Direction dir) {
    const auto i = static_cast<std::size_t>(dir);
    // The direction's value is the index into `dirAnims`. `None` and a value past the list fall
    // back to `noDir`: with two entries, a direction of value 2 shows the empty sign.
    const bool real = dir != Direction::None && i < dirAnims.size();
    if (auto entry = PlayAnim(real ? dirAnims[i] : noDir, 1, false, false))
        entry->SetMixDuration(0.1f, 0.0f);
    if (!real)
        return;
    PlayAnim(boingAnim, 2, false, false);
    PlayOnce(gptUpdate);
}

void CatGptGraphic::UpdateHintEnergy(float value) {
    value = std::clamp(value, 0.0f, 1.0f);
    if (auto* slider = hintEnergySlider.Get())
        slider->SetValue(value);
    // The colour switches instead of blending, and the limit itself counts as low: 0.31 gives
    // `fullColor`, while 0.3 and 0.25 give `zeroColor`.
    if (auto* fill = hintEnergyFill.Get())
        fill->SetColor(value > FullColorAbove ? fullColor : zeroColor);
}

void CatGptGraphic::ChangeParent(Engine::Transform* parent) {
    Engine::Transform* t = GetTransform();
    t->SetParent(parent, false);
    // Resetting the local values puts the figure exactly on its new anchor, whatever offset, turn
    // or scale it had under the old one.
    t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    t->SetLocalRotation(Engine::Quaternion::Identity());
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void CatGptGraphic::ShowBar() {
    auto* group = hintEnergyGroup.Get();
    if (!group)
        return;
    // A closing fade left running would switch the group off on completion, just after it was
    // shown again.
    barFade_.Kill();
    group->GetGameObject()->SetActive(true);
    group->SetAlpha(0.0f);
    barFade_ = ::Tween::Fade(group, 1.0f, BarFadeDuration);
    barFade_.SetLink(GetGameObject());
}

// Runs `step` when `entry` ends, provided no later opening or closing has raised `token_`. One
// subscription is held, so a new call drops the step still waiting. `step` is a plain function
// pointer and cannot capture, which is why `OpenHint` passes its direction through `pendingDir_`.
void CatGptGraphic::AfterEntry(const Skeletal::TrackEntryPtr& entry, int token,
                               void (*step)(CatGptGraphic&)) {
    entryEnd_.Reset();
    if (!entry) {
        // Without a figure nothing animates: the step runs at once.
        step(*this);
        return;
    }
    entryEnd_ = entry->AddEndListener(*this, [this, token, step](Skeletal::TrackEntry&) {
        if (token == token_)
            step(*this);
    });
}

void CatGptGraphic::OpenHint(Direction initDirection) {
    const int token = ++token_;
    PlayOnce(gptPreAppear);
    ChangeParent(parentOnHint.Get());
    // Must be stored before `AfterEntry`, which runs the step immediately when there is no entry.
    pendingDir_ = initDirection;
    auto start = PlayAnim(hintStartAnim, 0, false, false);
    AfterEntry(start, token, [](CatGptGraphic& self) {
        self.ShowBar();
        self.UpdateHintEnergy(1.0f);
        self.UpdateHintDirection(self.pendingDir_);
        PlayOnce(self.gptPostAppear);
    });
    // Queued after the start clip has been set, so the loop follows that clip and does not replace
    // it.
    PlayAnim(hintIdleAnim, 0, true, true);
}

void CatGptGraphic::CloseHint(bool isCancelled) {
    // The token rises before the closing clip is set: if that ends the opening clip at once, its
    // listener is still attached, and the old token stops it from showing the bar.
    const int token = ++token_;
    if (auto* group = hintEnergyGroup.Get()) {
        barFade_.Kill();
        barFade_ = ::Tween::Fade(group, 0.0f, BarFadeDuration);
        barFade_.SetLink(GetGameObject());
        // The group stays active until the fade is over, so the figure counts as showing a hint
        // for another `BarFadeDuration`.
        barFade_.OnComplete(Engine::BindLambda(this, [](CatGptGraphic* self) {
            if (auto* g = self->hintEnergyGroup.Get())
                g->GetGameObject()->SetActive(false);
        }));
    }
    auto end = PlayAnim(isCancelled ? hintCancelledAnim : hintEndAnim, 0, false, false);
    // The figure goes back to its idle anchor when the closing clip ends, so that clip still plays
    // at the hint anchor.
    AfterEntry(end, token, [](CatGptGraphic& self) { self.ChangeParent(self.parentOnIdle.Get()); });
    UpdateHintDirection(Direction::None);
    // Track 0 now runs the closing clip, this one, then the idle loop; a mix of 0 makes both
    // followers cut in without a blend.
    if (auto post = PlayAnim(postHintEndAnim, 0, false, true))
        post->SetMixDuration(0.0f, 0.0f);
    if (auto idle = PlayAnim(idleAnim, 0, true, true))
        idle->SetMixDuration(0.0f, 0.0f);
    PlayOnce(isCancelled ? gptCancel : gptDone);
}

void CatGptGraphic::OnAnimation(AnimType animType) {
    if (IsHintShown())
        return;
    switch (animType) {
    case AnimType::FailureReturn:
    case AnimType::SuccessReturn:
        PlayAnim(returnAnim, 0, false, false);
        break;
    case AnimType::Initialize:
        // An idle already looping goes on: a revert restarts nothing the figure shows.
        if (!IsLooping(idleAnim))
            PlayAnim(idleAnim, 0, true, false);
        break;
    // Other animation types leave all three tracks alone, the sign included.
    default:
        return;
    }
    UpdateHintDirection(Direction::None);
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::Hint
