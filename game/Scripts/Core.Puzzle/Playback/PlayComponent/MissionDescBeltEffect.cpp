/*
 * Plays the belt animation as one tween sequence that StartAnim builds anew on each call. The two
 * CompGroup parts are reset by Init, then FadeTween and PosTween supply the tweens that Put places
 * at fixed times. `_seq` holds the current run, and both StartAnim and OnDisable clear it before
 * they kill the old one. The sequence is also returned, so a caller can wait on it or extend it.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/MissionDescBeltEffect.h"

#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UiTweens.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

ENGINE_REGISTER(MissionDescBeltEffect);

namespace {
// A part without its object gives no tween; the belt's timing stays the same without it.
void Put(::Tween::Sequence& seq, float at, const ::Tween::Tween& tween) {
    if (tween.IsActive())
        seq.Insert(at, tween);
}
} // namespace

void MissionDescBeltEffect::CompGroup::Reflect(Engine::Reflector& r) {
    r.Field("canvasGroup", canvasGroup);
    r.Field("rt", rt);
    r.Field("distance", distance);
}

// The two references are independent: a part with only one of them set still fades or still
// slides.
void MissionDescBeltEffect::CompGroup::Init(bool setPos) {
    if (auto* group = canvasGroup.Get()) {
        group->GetGameObject()->SetActive(true);
        group->SetAlpha(0.0f);
    }
    if (auto* r = rt.Get())
        r->SetAnchoredPosition({setPos ? -distance : 0.0f, 0.0f});
}

::Tween::Tween MissionDescBeltEffect::CompGroup::FadeTween(float endValue, float duration,
                                                           ::Tween::Ease ease) {
    auto* group = canvasGroup.Get();
    if (!group)
        return {};
    auto t = ::Tween::Fade(group, endValue, duration);
    t.SetEase(ease).SetLink(group->GetGameObject());
    return t;
}

::Tween::Tween MissionDescBeltEffect::CompGroup::PosTween(bool mid, float duration, ::Tween::Ease ease) {
    auto* r = rt.Get();
    if (!r)
        return {};
    auto t = ::Tween::AnchorPosX(r, mid ? 0.0f : distance, duration);
    t.SetEase(ease).SetLink(r->GetGameObject());
    return t;
}

void MissionDescBeltEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("autoHide", autoHide);
    r.Field("beltImage", beltImage);
    r.Field("textGroup", textGroup);
    r.Field("duration", duration);
    r.Field("easeIn", easeIn);
    r.Field("easeOut", easeOut);
    r.Field("textDelay", textDelay);
    r.Field("endInterval", endInterval);
    r.Method("StartAnim", &MissionDescBeltEffect::StartAnim);
}

::Tween::Sequence MissionDescBeltEffect::StartAnim() {
    // The old run ends first: its completion hides the belt, which must happen before the new run shows
    // it, not after.
    if (_seq.IsActive()) {
        ::Tween::Sequence old = _seq;
        // Cleared before the kill, so an OnDisable that runs while the old completion switches the
        // object off finds no active sequence to kill a second time.
        _seq = {};
        old.Kill(true);
    }
    GetGameObject()->SetActive(true);
    beltImage.Init(false);
    textGroup.Init(true);

    _seq = ::Tween::Sequence::Create();
    _seq.SetLink(GetGameObject());
    // With the default values the belt fades in from 0 to 0.5 s and the text moves in from 0.2 to
    // 0.7 s.
    Put(_seq, 0.0f, beltImage.FadeTween(1.0f, duration, easeIn));
    Put(_seq, textDelay, textGroup.PosTween(true, duration, easeIn));
    Put(_seq, textDelay, textGroup.FadeTween(1.0f, duration, easeIn));
    // The in part lasts its full time even when a part is missing.
    if (_seq.Duration() < textDelay + duration)
        _seq.AppendInterval(textDelay + duration - _seq.Duration());
    if (!autoHide)
        return _seq;
    _seq.AppendInterval(endInterval);
    // Start of the way out: 0.7 s in plus 1.0 s of rest gives 1.7 by default. The text leaves from
    // 1.7 to 2.2, the belt from 1.9 to 2.4, so the text again has the belt behind it.
    const float out = _seq.Duration();
    Put(_seq, out, textGroup.PosTween(false, duration, easeOut));
    Put(_seq, out, textGroup.FadeTween(0.0f, duration, easeOut));
    Put(_seq, out + textDelay, beltImage.FadeTween(0.0f, duration, easeOut));
    if (_seq.Duration() < out + textDelay + duration)
        _seq.AppendInterval(out + textDelay + duration - _seq.Duration());
    _seq.OnComplete(Engine::BindLambda(
        this, [](MissionDescBeltEffect* self) { self->GetGameObject()->SetActive(false); }));
    return _seq;
}

void MissionDescBeltEffect::OnDisable() {
    if (_seq.IsActive()) {
        ::Tween::Sequence old = _seq;
        // Same order as in StartAnim, but killed without the completing flag: the parts stay as
        // they are until Init resets them.
        _seq = {};
        old.Kill();
    }
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
