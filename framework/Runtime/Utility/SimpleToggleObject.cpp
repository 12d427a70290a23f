/*
 * Every change of mode goes through Set, so `current` and the two objects change together;
 * enabling the component returns to `startMode` whatever was toggled before.
 */
#include "framework/Runtime/Utility/SimpleToggleObject.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Utility {

ENGINE_REGISTER(SimpleToggleObject);

void SimpleToggleObject::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("onObj", onObj);
    r.Field("offObj", offObj);
    r.Field("startMode", startMode);
    r.Field("current", current);
    // The cast picks the overload that takes a bool.
    r.Method("Toggle", static_cast<void (SimpleToggleObject::*)(bool)>(&SimpleToggleObject::Toggle));
}

void SimpleToggleObject::Set(Mode mode) {
    current = mode;
    // Either object may be missing; the other is still switched.
    if (auto* on = onObj.Get())
        on->SetActive(mode == Mode::On);
    if (auto* off = offObj.Get())
        off->SetActive(mode == Mode::Off);
}

void SimpleToggleObject::Toggle() {
    Set(current == Mode::On ? Mode::Off : Mode::On);
}

void SimpleToggleObject::Toggle(bool on) {
    Set(on ? Mode::On : Mode::Off);
}

} // namespace Brasko::Utility
