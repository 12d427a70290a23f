#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Variable.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Engine {
class Transform;
}

namespace Brasko::Data {
class EasePairTweenConfig;
}

namespace Brasko::Module::Audio::Data::Base {
class AudioRefBase;
}

namespace Brasko::Module::Audio::Component {

class AudioSourceUnit;

/// The player of one channel: a fixed pool of sources (the first is the default source, for music,
/// ambience and loops with fades) and the channel's loudness, the product of a fade factor, the master
/// variable and a control factor that transitions and dialogues lower for a while.
class AudioPlayerUnit : public Engine::Behaviour {
public:
    /// A player made at run time under `parent`, at full fade and control volume, with `fadeTweenConfig`;
    /// none when it cannot be made.
    static AudioPlayerUnit* CreateInstance(Engine::Transform* parent, const std::string& name,
                                           const Brasko::Data::EasePairTweenConfig* fadeTweenConfig);

    void Play(const Data::Base::AudioRefBase* ref, bool fade);
    void PlayOneShot(const Data::Base::AudioRefBase* ref, float delay = 0.0f);
    void Stop(bool fade);
    void SwitchFade(const Data::Base::AudioRefBase* ref, bool skipOnSame);
    /// Tweens the control factor to `value` over the fade duration; the previous control tween stops first.
    ::Tween::Tween SetControlVolume(float value);
    /// The fade factor up to 1; the default source starts the reference when the tween starts.
    ::Tween::Tween PlayFadeIn(const Data::Base::AudioRefBase* ref);
    /// The fade factor down to 0; the default source stops when the tween completes.
    ::Tween::Tween StopFadeOut();
    /// Applies the product of the three factors to every source, unless it moved by less than 0.01.
    void UpdateVolumes();

    float FadeVolume() const { return _fadeVolume; }
    /// Clamped to 0..1.
    void SetFadeVolume(float value);
    float ControlVolume() const { return _controlVolume; }
    /// Clamped to 0..1.
    void SetControlVolumeImmediate(float value);
    float TotalVolume() const { return _totalVolume; }
    AudioSourceUnit* DefaultUnit() const;
    const std::vector<Engine::Ref<AudioSourceUnit>>& Units() const { return units; }

    void Reflect(Engine::Reflector& r) override;

    const Brasko::Data::EasePairTweenConfig* fadeTweenConfig = nullptr;
    int maximumSourceCount = 1;
    int priority = 128;
    float minDuplicateTime = 0.1f;
    float _totalVolume = 1.0f;
    float _fadeVolume = 1.0f;
    float _controlVolume = 1.0f;
    /// The master factor; a player without one plays at master 1.
    Shared::FloatVariable* masterVolume = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float Duration() const;
    float MasterValue() const;
    // Ends every fade this player started: the switch sequence and the lone fade of Play or Stop, so that
    // an older fade-out never stops what a newer Play started.
    void KillFades();

    std::vector<Engine::Ref<AudioSourceUnit>> units;
    ::Tween::Sequence _fadeSeq;
    ::Tween::Tween _fadeTween;
    ::Tween::Tween _controlTween;
    Engine::Subscription masterChanged_;
};

} // namespace Brasko::Module::Audio::Component
