/*
 * Lets an animation fire one of a list of events by its index, through the registered EventCall
 * method.
 */
#include "framework/Runtime/Utility/AnimationEventHelper.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Utility {

ENGINE_REGISTER(AnimationEventHelper);

void AnimationEventHelper::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("events", events);
    r.Method("EventCall", &AnimationEventHelper::EventCall);
}

void AnimationEventHelper::EventCall(int id) {
    // An index outside the list is ignored; three events accept 0 to 2.
    if (id >= 0 && id < static_cast<int>(events.size()))
        events[id].Invoke();
}

} // namespace Brasko::Utility
