/*
 * Writes fixed values to a shared flag at a clip's two ends, doing nothing when no flag is set.
 */
#include "game/Scripts/Module.Timeline/TimelineBoolVariable.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Timeline {

ENGINE_REGISTER(TimelineBoolVariable);

void TimelineBoolVariable::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("boolVariable", boolVariable);
    r.Field("inverse", inverse);
    r.Field("dontEndWithClip", dontEndWithClip);
}

void TimelineBoolVariable::OnControlTimeStart() {
    if (boolVariable)
        boolVariable->SetValue(!inverse);
}

void TimelineBoolVariable::OnControlTimeStop() {
    // Writes `inverse` itself, not the value found at the start: without inverse, the flag goes
    // true, then false.
    if (boolVariable && !dontEndWithClip)
        boolVariable->SetValue(inverse);
}

} // namespace Tovrin::Module::Timeline
