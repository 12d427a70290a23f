/*
 * Adds a repeating timer to the base player: enabling draws the interval, and Update replays the
 * animation whenever the timer is due.
 */
#include "framework/Runtime/Skeletal/SimpleSkeletalAnimPlayer_Random.h"

#include "framework/Runtime/Extensions/VectorExtension.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Skeletal {

ENGINE_REGISTER(Brasko::Skeletal::SimpleSkeletalAnimPlayer_Random);

void SimpleSkeletalAnimPlayer_Random::Reflect(Engine::Reflector& r) {
    SimpleSkeletalAnimPlayer::Reflect(r);
    r.Field("timeRange", timeRange);
    r.Field("timer", timer);
}

void SimpleSkeletalAnimPlayer_Random::OnEnable() {
    // Governs only the immediate play; with it off, the timer still starts the animation later.
    if (playOnEnable)
        SetAnimation();
    timer.Set(Extensions::VectorExtension::Random(timeRange));
}

void SimpleSkeletalAnimPlayer_Random::Update() {
    if (!timer.OnTime())
        return;
    SetAnimation();
    timer.Clear(true); // the overshoot carries into the next interval
}

} // namespace Brasko::Skeletal
