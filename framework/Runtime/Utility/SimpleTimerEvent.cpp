/*
 * Adds frame time to `timer`, which is both the clock and the running flag, and starts over from
 * zero on each enable.
 */
#include "framework/Runtime/Utility/SimpleTimerEvent.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Utility {

ENGINE_REGISTER(SimpleTimerEvent);

void SimpleTimerEvent::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("loop", loop);
    r.Field("duration", duration);
    r.Field("timer", timer);
    r.Field("onTime", onTime);
    r.Method("StartTimer", &SimpleTimerEvent::StartTimer);
}

void SimpleTimerEvent::Update() {
    if (timer < 0.0f)
        return;
    timer += Engine::Time::DeltaTime();
    if (timer < duration)
        return;
    onTime.Invoke();
    if (!loop) {
        timer = -1.0f;
        return;
    }
    // A callback that calls StartTimer leaves 0 here; 0 minus a duration of 1 would be negative
    // and mean stopped, hence the floor.
    timer = timer - duration > 0.0f ? timer - duration : 0.0f;
}

} // namespace Brasko::Utility
