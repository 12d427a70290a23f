/*
 * Raises an event after a randomly drawn delay, once or repeatedly. A negative timer marks the
 * stopped state; StartTimer leaves it by returning the timer to zero.
 */
#include "framework/Runtime/Utility/SimpleRandomTimerEvent.h"

#include "platform/engine/Random.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Utility {

ENGINE_REGISTER(SimpleRandomTimerEvent);

void SimpleRandomTimerEvent::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("loop", loop);
    r.Field("timeRange", timeRange);
    r.Field("timer", timer);
    r.Field("targetTime", targetTime);
    r.Field("onTime", onTime);
    r.Method("StartTimer", &SimpleRandomTimerEvent::StartTimer);
}

void SimpleRandomTimerEvent::DrawTarget() {
    targetTime = Engine::Random::Range(timeRange.x, timeRange.y);
}

void SimpleRandomTimerEvent::StartTimer() {
    DrawTarget();
    timer = 0.0f;
}

void SimpleRandomTimerEvent::Update() {
    if (timer < 0.0f)
        return;
    timer += Engine::Time::DeltaTime();
    if (timer < targetTime)
        return;
    onTime.Invoke();
    if (!loop) {
        timer = -1.0f;
        return;
    }
    // Carries the overshoot into the next round: 3.25 against a target of 3 leaves 0.25. The floor
    // at zero matters when a callback restarts the timer, since a negative result would read as
    // stopped.
    timer = timer - targetTime > 0.0f ? timer - targetTime : 0.0f;
    DrawTarget();
}

} // namespace Brasko::Utility
