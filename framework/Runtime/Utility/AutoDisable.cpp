/*
 * Counts frame time up to disableTime, then deactivates or destroys the object.
 */
#include "framework/Runtime/Utility/AutoDisable.h"

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Utility {

ENGINE_REGISTER(AutoDisable);

void AutoDisable::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("endMode", endMode);
    r.Field("disableTime", disableTime);
    r.Field("timer", timer);
}

// Restarts the count from zero, so time already elapsed does not shorten the new delay.
void AutoDisable::Initialize(float time, Mode mode) {
    disableTime = time;
    endMode = mode;
    timer = 0.0f;
}

// With disableTime 0 the first update already passes the check, since the timer is then no longer
// below it.
void AutoDisable::Update() {
    timer += Engine::Time::DeltaTime();
    if (timer < disableTime)
        return;
    timer = 0.0f;
    if (endMode == Mode::Destroy)
        Engine::Destroy(GetGameObject());
    else
        GetGameObject()->SetActive(false);
}

} // namespace Brasko::Utility
