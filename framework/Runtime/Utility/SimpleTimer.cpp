#include "framework/Runtime/Utility/SimpleTimer.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Utility {

// Another SimpleTimer exists elsewhere in the code base, so content names this one in full.
ENGINE_REGISTER_AS(SimpleTimer, "Brasko.Utility.SimpleTimer");

void SimpleTimer::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("readyOnStart", readyOnStart);
    r.Field("endTime", endTime);
    r.Field("currTime", currTime);
    r.Method("Restart", &SimpleTimer::Restart);
}

void SimpleTimer::Awake() {
    currTime = 0.0f;
    isReady_ = readyOnStart;
}

void SimpleTimer::Restart() {
    isReady_ = false;
    currTime = 0.0f;
}

void SimpleTimer::Update() {
    if (isReady_)
        return;
    currTime += Engine::Time::DeltaTime();
    if (currTime >= endTime)
        isReady_ = true;
}

} // namespace Brasko::Utility
