#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class AudioSource;
class Transform;
} // namespace Engine

namespace Brasko::Module::Audio::Data::Base {
class AudioRefBase;
}

namespace Brasko::Module::Audio::Component {

/// One pooled source of a channel player: an engine audio source on its own child object, with the
/// reference it last started and the frame it started in (the one-shot rule skips sources started this
/// frame).
class AudioSourceUnit : public Engine::Behaviour {
public:
    /// A new child of `parent`, last among its siblings and named after its sibling index, carrying a
    /// 2-D source set up to play only when told.
    static AudioSourceUnit* Create(Engine::Transform* parent, int priority);

    Engine::AudioSource* Source() const { return source_.Get(); }
    void SetSource(Engine::AudioSource* source) { source_ = source; }
    const Data::Base::AudioRefBase* CurrRef() const { return currRef_; }
    void SetCurrRef(const Data::Base::AudioRefBase* ref) { currRef_ = ref; }
    std::int64_t LastPlayFrame() const { return lastPlayFrame_; }
    void SetLastPlayFrame(std::int64_t frame) { lastPlayFrame_ = frame; }

    /// Starts the reference's clip; it loops only when both `loop` and the reference ask for it.
    void Play(const Data::Base::AudioRefBase* ref, float volume, bool loop, float delay);
    void Stop(float volume);
    /// The source's volume: the reference's own factor (1 without one) times `volume`.
    void UpdateVolume(float volume);

private:
    Engine::Ref<Engine::AudioSource> source_;
    const Data::Base::AudioRefBase* currRef_ = nullptr;
    // Never started: below every real frame number, so a fresh source is free in frame 0 too.
    std::int64_t lastPlayFrame_ = -1;
};

} // namespace Brasko::Module::Audio::Component
