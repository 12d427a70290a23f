/*
 * Builds one pooled source and drives it. Play records the reference and the frame, then gives the
 * engine source its loop flag, clip and volume before starting it; Stop clears the reference and
 * the clip but keeps the frame. Both set the volume through UpdateVolume, which reads the current
 * reference, so that reference has to be written first.
 */
#include "framework/Runtime/Module.Audio/Component/AudioSourceUnit.h"

#include <string>

#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::Audio::Component {

ENGINE_REGISTER(AudioSourceUnit);

AudioSourceUnit* AudioSourceUnit::Create(Engine::Transform* parent, int priority) {
    auto* go = Engine::GameObject::Create("AudioSourceUnit");
    auto* source = go->AddComponent<Engine::AudioSource>();
    source->SetMute(false);
    source->SetPriority(priority);
    source->SetPlayOnAwake(false);
    source->reverbZoneMix = 0.0f;
    source->dopplerLevel = 0.0f;
    source->rolloffMode = Engine::AudioRolloffMode::Linear;
    source->minDistance = 0.0f;
    source->maxDistance = 1.0f;
    source->SetVolume(1.0f);
    auto* unit = go->AddComponent<AudioSourceUnit>();
    // Until this call the unit has no source, and Play would return without recording anything.
    unit->SetSource(source);
    go->GetTransform()->SetParent(parent, true);
    go->GetTransform()->SetAsLastSibling();
    // The index is read after the move to last place, so a unit joining two existing children is
    // named "AudioSourceUnit(2)".
    go->SetName("AudioSourceUnit(" + std::to_string(go->GetTransform()->GetSiblingIndex()) + ")");
    return unit;
}

void AudioSourceUnit::Play(const Data::Base::AudioRefBase* ref, float volume, bool loop, float delay) {
    Engine::AudioSource* source = Source();
    if (!source)
        return;
    currRef_ = ref;
    lastPlayFrame_ = Engine::Time::FrameCount();
    source->SetLoop(loop && ref && ref->Loop());
    // The clip is read once per start, because a reference may give a different clip on every
    // read.
    source->SetClip(ref ? ref->Clip() : nullptr);
    UpdateVolume(volume);
    if (delay > 0.0f)
        source->PlayDelayed(delay);
    else
        source->Play();
}

void AudioSourceUnit::Stop(float volume) {
    // Cleared before the volume update, so a stopped source gets factor 1: Stop(0.5) leaves it at
    // 0.5, whatever the last reference's own volume was.
    currRef_ = nullptr;
    if (Engine::AudioSource* source = Source()) {
        source->SetClip(nullptr);
        source->Stop();
    }
    UpdateVolume(volume);
}

void AudioSourceUnit::UpdateVolume(float volume) {
    if (Engine::AudioSource* source = Source())
        source->SetVolume((currRef_ ? currRef_->Volume() : 1.0f) * volume);
}

} // namespace Brasko::Module::Audio::Component
