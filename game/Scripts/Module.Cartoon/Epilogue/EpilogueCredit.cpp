/*
 * Scrolls the credits by the playback position of their music, so the audio source is the only
 * clock. OnEnable starts the clip and arms playingCheck, Update turns the play time into a scroll
 * position, and LateUpdate raises the end event when playback stops. The pointer handlers change
 * only the pitch, and the scroll follows because it reads the source's time.
 */
#include "game/Scripts/Module.Cartoon/Epilogue/EpilogueCredit.h"

#include <algorithm>

#include "framework/Runtime/Module.Audio/AudioSingleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/ScrollRect.h"

namespace Tovrin::Module::Cartoon::Epilogue {

ENGINE_REGISTER(EpilogueCredit);

void EpilogueCredit::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("scrollRect", scrollRect);
    r.Field("source", source);
    r.Field("clip", clip);
    r.Field("onCreditEnd", onCreditEnd);
    r.Field("minFastForwardNormal", minFastForwardNormal);
    r.Field("fastForwardMultiplier", fastForwardMultiplier);
}

void EpilogueCredit::OnEnable() {
    Brasko::Module::Audio::AudioSingleton::StopChannel(Brasko::Module::Audio::Data::AudioChannel::Bgm, true);
    normalizedPos = 1.0f;
    if (Engine::AudioSource* s = source.Get()) {
        s->SetClip(clip);
        s->SetTime(0.0f);
        s->Play();
    }
    playingCheck = true;
}

void EpilogueCredit::Update() {
    Engine::AudioSource* s = source.Get();
    if (!s || !s->IsPlaying())
        return;
    const float length = s->ClipLength();
    // The position runs from 1 at the start down to 0: 30 seconds into a 120 second clip gives 1 -
    // 0.25 = 0.75. A clip of zero length stays at 1 instead of dividing by zero.
    const float t = length > 0.0f ? s->Time() / length : 0.0f;
    normalizedPos = t < 0.0f ? 1.0f : std::clamp(1.0f - t, 0.0f, 1.0f);
    if (auto* scroll = scrollRect.Get())
        scroll->SetVerticalNormalizedPosition(normalizedPos);
}

void EpilogueCredit::LateUpdate() {
    Engine::AudioSource* s = source.Get();
    // playingCheck limits the event to one per enabling. A missing source counts as finished, so
    // whoever waits for the event is not left hanging.
    if (!playingCheck || (s && s->IsPlaying()))
        return;
    playingCheck = false;
    if (onCreditEnd)
        onCreditEnd->Raise();
}

void EpilogueCredit::OnPointerDown(Engine::UI::PointerEventData&) {
    // With the default of 0.1, a press speeds up the music only in the last tenth of the roll.
    if (normalizedPos <= minFastForwardNormal)
        if (Engine::AudioSource* s = source.Get())
            s->SetPitch(fastForwardMultiplier);
}

void EpilogueCredit::OnPointerUp(Engine::UI::PointerEventData&) {
    if (Engine::AudioSource* s = source.Get())
        s->SetPitch(1.0f);
}

// Leaving the area while still pressing also restores normal speed.
void EpilogueCredit::OnPointerExit(Engine::UI::PointerEventData&) {
    if (Engine::AudioSource* s = source.Get())
        s->SetPitch(1.0f);
}

} // namespace Tovrin::Module::Cartoon::Epilogue
