/*
 * Accumulates scaled frame time and raises an event at the limit, with a negative count marking a
 * finished single run.
 */
#include "framework/Runtime/Effect/SimpleTimer.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Effect {

ENGINE_REGISTER(SimpleTimer);

void SimpleTimer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("time", time);
    r.Field("loop", loop);
    r.Field("onTime", onTime);
}

void SimpleTimer::OnEnable() {
    _timer = 0.0f;
}

void SimpleTimer::Update() {
    if (_timer < 0.0f)
        return;
    _timer += Engine::Time::DeltaTime();
    if (_timer < time)
        return;
    // The count is settled before the listeners run, so one that re-enables this component keeps
    // the fresh zero from OnEnable.
    _timer = loop ? _timer - time : -1.0f;
    onTime.Invoke();
}

} // namespace Brasko::Effect
