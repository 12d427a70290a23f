/*
 * Flies a heart to its target and reports the arrival to the energy bar. Enabling the object
 * starts the cycle: it grows from nothing while rising, TakeOff sends it along a path, and Arrive
 * switches it off and notifies the bar. Meanwhile Update watches the target and bends the flight
 * when it moves. The object is reused, so OnEnable resets scale and tweens each time.
 */
#include "game/Scripts/Core.DuredeHouse/HintEnergy/Particle/HeartParticle.h"

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "game/Scripts/Core.DuredeHouse/HintEnergy/HintEnergyBar.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace Tovrin::Core::DuredeHouse::HintEnergy::Particle {

ENGINE_REGISTER(HeartParticle);

namespace {
// The fallback is static, so the returned reference stays valid after the call.
const Brasko::Data::DefaultTweenConfig& Or(const Brasko::Data::DefaultTweenConfig* config) {
    static const Brasko::Data::DefaultTweenConfig fallback;
    return config ? *config : fallback;
}
} // namespace

void HeartParticle::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("target", target);
    r.Field("energyBar", energyBar);
    r.Field("height", height);
    r.Field("heightConfig", heightConfig);
    r.Field("sclConfig", sclConfig);
    r.Field("duration", duration);
    r.Field("ease", ease);
    r.Field("heartPostSfx", heartPostSfx);
    r.Field("heartMoveSfx", heartMoveSfx);
    r.Field("currTargetPos", currTargetPos);
}

// Without a target this returns the last known position, so Update sees no movement and leaves the
// flight alone.
Engine::Vector3 HeartParticle::TargetPos() const {
    return target ? target->Position() : currTargetPos;
}

void HeartParticle::OnEnable() {
    if (!_rt)
        _rt = dynamic_cast<Engine::UI::RectTransform*>(GetTransform());
    GetTransform()->SetLocalScale({0, 0, 0});
    if (heartPostSfx)
        heartPostSfx->PlayOneShot();
    currTargetPos = TargetPos();
    // Tweens left from an earlier use would otherwise go on moving the heart or report a second
    // arrival.
    _pathTweener.Kill();
    _seq.Kill();
    const auto& rise = Or(heightConfig);
    const auto& pop = Or(sclConfig);
    _seq = ::Tween::Sequence::Create();
    _seq.SetLink(GetGameObject());
    if (_rt)
        _seq.Append(::Tween::AnchorPosY(_rt.Get(), _rt->AnchoredPosition().y + height, rise.duration)
                        .SetEase(rise.ease, rise.overshoot));
    else
        _seq.AppendInterval(rise.duration);
    // Joined, so the growth runs alongside the rise and take-off waits for the longer: with a rise
    // of 0.5 and a growth of 0.3, it comes at 0.5.
    _seq.Join(::Tween::Scale(GetTransform(), Engine::Vector3{1, 1, 1}, pop.duration).SetEase(pop.ease));
    _seq.AppendCallback(Engine::Bind(this, &HeartParticle::TakeOff));
}

void HeartParticle::TakeOff() {
    if (heartMoveSfx)
        heartMoveSfx->PlayOneShot();
    // Taken afresh, as the target may have shifted slightly during the rise without Update
    // recording it.
    currTargetPos = TargetPos();
    _pathTweener.Kill();
    _pathTweener = ::Tween::Path(GetTransform(), GetPath(), duration)
                       .SetEase(ease)
                       .SetLink(GetGameObject())
                       .OnComplete(Engine::Bind(this, &HeartParticle::Arrive));
}

void HeartParticle::Arrive() {
    GetGameObject()->SetActive(false);
    if (energyBar)
        energyBar->OnGainEffect();
}

void HeartParticle::Update() {
    const Engine::Vector3 now = TargetPos();
    // Small shifts are not recorded, so they add up: a move of 0.6 is ignored, but a second one
    // the same way makes 1.2 and redirects the heart.
    if ((now - currTargetPos).Magnitude() <= 1.0f)
        return;
    currTargetPos = now;
    // Finishes a rise still in progress with its callbacks, so TakeOff runs now and not after the
    // redirect.
    _seq.Complete(true);
    if (_pathTweener.IsActive() && _pathTweener.IsPlaying()) {
        // The new leg gets only the time left, which keeps the arrival on schedule: 0.4 into a
        // flight of 1.0 leaves 0.6.
        const float remaining = _pathTweener.Duration() - _pathTweener.Elapsed();
        _pathTweener.ChangeEndValue(currTargetPos, remaining, true).SetEase(::Tween::Ease::Linear);
        _pathTweener.Restart();
    }
}

} // namespace Tovrin::Core::DuredeHouse::HintEnergy::Particle
