/*
 * Plays one channel's sounds on a fixed set of sources made in Awake. The first source is the
 * default one, used by Play, Stop and SwitchFade; one-shots take an idle source from the whole
 * set. Fade, master and control factors multiply into one total volume, which UpdateVolumes passes
 * to the sources. Play, Stop and SwitchFade cancel a running fade before they start their own
 * work, while the control tween runs independently of fades.
 */
#include "framework/Runtime/Module.Audio/Component/AudioPlayerUnit.h"

#include <algorithm>
#include <cmath>

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Module.Audio/Component/AudioSourceUnit.h"
#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math/Mathf.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/ValueTweens.h"

namespace Brasko::Module::Audio::Component {

ENGINE_REGISTER(AudioPlayerUnit);

namespace {

// The volume factors are plain fractions; anything else (NaN included) is brought into 0..1.
float Clamp01(float value) {
    // Infinity also gives 0, not 1, because the finite test comes before the clamp.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

} // namespace

void AudioPlayerUnit::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("fadeTweenConfig", fadeTweenConfig);
    r.Field("maximumSourceCount", maximumSourceCount);
    r.Field("priority", priority);
    r.Field("minDuplicateTime", minDuplicateTime);
    r.Field("_totalVolume", _totalVolume);
    r.Field("_fadeVolume", _fadeVolume);
    r.Field("_controlVolume", _controlVolume);
    r.Field("masterVolume", masterVolume);
}

AudioPlayerUnit* AudioPlayerUnit::CreateInstance(Engine::Transform* parent, const std::string& name,
                                                 const Brasko::Data::EasePairTweenConfig* config) {
    // A standard exception during creation becomes a null result, which AudioSingleton takes as
    // "no player".
    try {
        auto* go = Engine::GameObject::Create(name, parent ? parent->GetGameObject() : nullptr);
        auto* player = go->AddComponent<AudioPlayerUnit>();
        player->SetFadeVolume(1.0f);
        player->SetControlVolumeImmediate(1.0f);
        player->fadeTweenConfig = config;
        return player;
    } catch (const std::exception&) {
        return nullptr;
    }
}

void AudioPlayerUnit::Awake() {
    // Every player has its default source: a count below 1 in content still gets one.
    const int count = std::max(1, maximumSourceCount);
    // Refilled from scratch so that index 0 is the default source and the list length matches the
    // count.
    units.clear();
    for (int i = 0; i < count; ++i)
        units.emplace_back(AudioSourceUnit::Create(GetTransform(), priority));
}

void AudioPlayerUnit::OnEnable() {
    // The listener ignores the values it is given, since UpdateVolumes reads the master value
    // itself.
    if (masterVolume)
        masterChanged_ =
            masterVolume->AddListener(*this, [this](const float&, const float&) { UpdateVolumes(); });
}

void AudioPlayerUnit::OnDisable() {
    masterChanged_.Reset();
}

// Null before Awake has filled the list or when the source object is gone, so callers test the
// result.
AudioSourceUnit* AudioPlayerUnit::DefaultUnit() const {
    return units.empty() ? nullptr : units.front().Get();
}

float AudioPlayerUnit::Duration() const {
    // Without a config the fades have zero length.
    return fadeTweenConfig ? fadeTweenConfig->duration : 0.0f;
}

// A missing master volume counts as 1 and leaves the product unchanged.
float AudioPlayerUnit::MasterValue() const {
    return masterVolume ? masterVolume->Value() : 1.0f;
}

void AudioPlayerUnit::SetFadeVolume(float value) {
    _fadeVolume = Clamp01(value);
    UpdateVolumes();
}

void AudioPlayerUnit::SetControlVolumeImmediate(float value) {
    _controlVolume = Clamp01(value);
    UpdateVolumes();
}

void AudioPlayerUnit::UpdateVolumes() {
    // For example, fade 0.5, master 0.8 and control 1 give 0.4.
    const float product = _fadeVolume * MasterValue() * _controlVolume;
    // Compares with the last applied total, so small steps add up instead of being lost: from
    // 0.400, the values 0.404 and 0.408 are skipped and 0.412 is applied.
    if (std::fabs(product - _totalVolume) < 0.01f)
        return;
    _totalVolume = product;
    for (auto& unit : units)
        if (AudioSourceUnit* u = unit.Get())
            u->UpdateVolume(_totalVolume);
}

// Both handles are needed, because the fades inside SwitchFade's sequence are not stored in
// _fadeTween. The control tween is left running.
void AudioPlayerUnit::KillFades() {
    _fadeSeq.Kill();
    _fadeSeq = {};
    _fadeTween.Kill();
    _fadeTween = {};
}

void AudioPlayerUnit::Play(const Data::Base::AudioRefBase* ref, bool fade) {
    // Must come first: a fade-out still running would stop the new sound when it completes.
    KillFades();
    if (fade) {
        _fadeTween = PlayFadeIn(ref);
        return;
    }
    // A cancelled fade may have left the factor anywhere between 0 and 1, so an unfaded start puts
    // it back to full before the total is read.
    _fadeVolume = 1.0f;
    UpdateVolumes();
    if (AudioSourceUnit* unit = DefaultUnit())
        unit->Play(ref, _totalVolume, true, 0.0f);
}

void AudioPlayerUnit::Stop(bool fade) {
    KillFades();
    if (fade) {
        _fadeTween = StopFadeOut();
        return;
    }
    // Returns the factor to full after a cancelled fade, since later one-shots also play at the
    // total volume.
    _fadeVolume = 1.0f;
    UpdateVolumes();
    if (AudioSourceUnit* unit = DefaultUnit())
        unit->Stop(_totalVolume);
}

::Tween::Tween AudioPlayerUnit::PlayFadeIn(const Data::Base::AudioRefBase* ref) {
    const ::Tween::Ease ease = fadeTweenConfig ? fadeTweenConfig->easeA : ::Tween::Ease::Linear;
    // The start value comes from the current factor, so a fade interrupted at 0.4 continues from
    // there without a jump.
    return ::Tween::To([this] { return _fadeVolume; }, [this](float v) { SetFadeVolume(v); }, 1.0f,
                       Duration())
        .SetEase(ease)
        .SetLink(GetGameObject())
        .OnStart(Engine::BindLambda(this, [ref](AudioPlayerUnit* self) {
            // The clip starts with the fade, not when the tween is built; in SwitchFade's sequence
            // that is after the old sound has faded out. The reference is captured as a plain
            // pointer and must live until then.
            if (AudioSourceUnit* unit = self->DefaultUnit())
                unit->Play(ref, self->_totalVolume, true, 0.0f);
        }));
}

::Tween::Tween AudioPlayerUnit::StopFadeOut() {
    const ::Tween::Ease ease = fadeTweenConfig ? fadeTweenConfig->easeB : ::Tween::Ease::Linear;
    return ::Tween::To([this] { return _fadeVolume; }, [this](float v) { SetFadeVolume(v); }, 0.0f,
                       Duration())
        .SetEase(ease)
        .SetLink(GetGameObject())
        .OnComplete(Engine::BindLambda(this, [](AudioPlayerUnit* self) {
            // Stopping waits for completion, so the sound stays audible while the factor falls.
            if (AudioSourceUnit* unit = self->DefaultUnit())
                unit->Stop(self->_totalVolume);
        }));
}

void AudioPlayerUnit::SwitchFade(const Data::Base::AudioRefBase* ref, bool skipOnSame) {
    KillFades();
    AudioSourceUnit* unit = DefaultUnit();
    Engine::AudioSource* source = unit ? unit->Source() : nullptr;
    const bool playing = source && source->IsPlaying();
    // Clips are compared, not references: two references to the same clip count as the same sound
    // and leave it running.
    if (playing && skipOnSame && ref && ref->Clip() == source->Clip())
        return;
    _fadeSeq = ::Tween::Sequence::Create().SetLink(GetGameObject());
    // A playing source fades out first and the new sound fades in afterwards, so with a duration
    // of 0.5 the whole switch takes 1 second.
    if (playing) {
        _fadeSeq.Append(StopFadeOut());
    } else {
        _fadeSeq.AppendCallback(Engine::BindLambda(this, [](AudioPlayerUnit* self) {
            // With nothing to fade out, the factor may still be 1; setting it to 0 lets the
            // following fade-in rise from silence.
            self->_fadeVolume = 0.0f;
            self->UpdateVolumes();
            if (AudioSourceUnit* u = self->DefaultUnit())
                u->Stop(self->_totalVolume);
        }));
    }
    _fadeSeq.Append(PlayFadeIn(ref));
}

void AudioPlayerUnit::PlayOneShot(const Data::Base::AudioRefBase* ref, float delay) {
    const Engine::AudioClip* clip = ref ? ref->Clip() : nullptr;
    if (!clip)
        return;
    // All sources are searched before one is chosen, as the same clip may be playing on a later
    // one. With minDuplicateTime at 0.1, a copy 0.05 seconds in drops the request, while one at
    // 0.3 does not.
    for (auto& unit : units) {
        const AudioSourceUnit* u = unit.Get();
        const Engine::AudioSource* source = u ? u->Source() : nullptr;
        if (source && source->IsPlaying() && source->Clip() == clip && source->Time() <= minDuplicateTime)
            return;
    }
    const std::int64_t frame = Engine::Time::FrameCount();
    // The first idle source wins, which may be the default one. When none is free the request is
    // dropped; no source is interrupted or added.
    for (auto& unit : units) {
        AudioSourceUnit* u = unit.Get();
        const Engine::AudioSource* source = u ? u->Source() : nullptr;
        // The frame test passes over a source already used in this frame, even if it does not
        // report playing yet, so several one-shots in a frame spread over different sources.
        if (source && !source->IsPlaying() && u->LastPlayFrame() < frame) {
            u->Play(ref, _totalVolume, false, delay);
            return;
        }
    }
}

::Tween::Tween AudioPlayerUnit::SetControlVolume(float value) {
    // The old tween would otherwise keep writing the same factor against the new one.
    _controlTween.Kill();
    // Clamped before the tween is built: aiming at 1.5, the setter would hold 1 while the tween
    // was still running.
    const float target = Clamp01(value);
    const ::Tween::Ease ease = fadeTweenConfig ? fadeTweenConfig->easeA : ::Tween::Ease::Linear;
    _controlTween = ::Tween::To([this] { return _controlVolume; },
                                [this](float v) { SetControlVolumeImmediate(v); }, target, Duration())
                        .SetEase(ease)
                        .SetLink(GetGameObject())
                        .OnComplete(Engine::BindLambda(this, [target](AudioPlayerUnit* self) {
                            // Writes the exact target at the end, so no rounding from the last
                            // step remains in the factor.
                            self->SetControlVolumeImmediate(target);
                        }));
    return _controlTween;
}

} // namespace Brasko::Module::Audio::Component
