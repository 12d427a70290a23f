/*
 * Turns the state of the bound controls into a value and a phase for one action, and tells
 * listeners as the phase moves. Enable registers the action with InputSystem; after that, each
 * Evaluate reads the bindings, keeps the strongest reading, compares it with the stored phase and
 * value, and raises the matching signals through Fire. Context copies value_, device_ and type_
 * into what listeners receive, so these must be up to date before a raise.
 */
#include "platform/input/InputAction.h"

#include <algorithm>

#include "platform/input/InputActionMap.h"
#include "platform/input/InputDevice.h"
#include "platform/input/InputSystem.h"

namespace Engine {

InputAction::InputAction(std::string name, InputActionType type, InputActionMap* map)
    : name_(std::move(name)), type_(type), map_(map) {}

InputAction::~InputAction() {
    if (enabled_)
        InputSystem::UnregisterAction(this);
}

InputAction& InputAction::AddBinding(InputBinding binding) {
    bindings_.push_back(std::move(binding));
    return *this;
}

void InputAction::Enable() {
    if (enabled_)
        return;
    enabled_ = true;
    phase_ = InputActionPhase::Waiting;
    value_ = {};
    device_.clear();
    // Copied once here, so a press point changed in the settings reaches this action only at its
    // next Enable.
    pressPoint_ = InputSystem::Settings().pressPoint;
    InputSystem::RegisterAction(this);
}

void InputAction::Disable() {
    if (!enabled_)
        return;
    bool wasActive = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    // Cleared before Canceled is raised, so a listener that calls Disable again returns at once
    // and Phase() already reports Disabled.
    enabled_ = false;
    InputSystem::UnregisterAction(this);
    value_ = {};
    if (wasActive) {
        phase_ = InputActionPhase::Canceled;
        canceled_.Raise(Context(InputActionPhase::Canceled));
    }
    phase_ = InputActionPhase::Waiting;
}

void InputAction::Dispose() {
    // Listeners go first, so the cancel that Disable may raise reaches nobody.
    started_.Clear();
    performed_.Clear();
    canceled_.Clear();
    Disable();
}

void InputAction::ResetState() {
    phase_ = InputActionPhase::Waiting;
    value_ = {};
    device_.clear();
}

CallbackContext InputAction::Context(InputActionPhase phase) const {
    CallbackContext c;
    c.phase = phase;
    c.valueType = type_;
    c.value = value_;
    c.action = map_ ? map_->Name() + "/" + name_ : name_;
    c.device = device_;
    return c;
}

InputAction::Reading InputAction::ReadBinding(const InputBinding& b) const {
    Reading r;
    // Reads one part of a composite and remembers the first device whose part is not at rest. A
    // part that cannot be read counts as 0.
    auto part = [&](const std::string& path) {
        const InputDevice* from = nullptr;
        auto v = InputSystem::ReadControl(path, &from);
        float m = v ? v->Magnitude() : 0.0f;
        if (m > 0.0f && !r.device)
            r.device = from;
        return m;
    };
    if (b.composite == "2DVector") {
        // Opposite parts cancel out. Right and up both at 1 give (1, 1), whose squared length 2 is
        // over 1, so it becomes about (0.71, 0.71); shorter vectors keep their length.
        Vector2 v{part(b.right) - part(b.left), part(b.up) - part(b.down)};
        r.value = v.SqrMagnitude() > 1.0f ? v.Normalized() : v;
    } else if (b.composite == "1DAxis") {
        r.value = {part(b.positive) - part(b.negative), 0.0f};
    } else if (auto v = InputSystem::ReadControl(b.path, &r.device)) {
        if (type_ == InputActionType::Vector2)
            r.value = v->isVector ? v->value : Vector2{v->value.x, 0.0f};
        else
            r.value = {v->isVector ? v->value.Magnitude() : v->value.x, 0.0f};
    }
    return r;
}

InputAction::Reading InputAction::ReadBindings() const {
    Reading best;
    float strongest = 0.0f;
    for (const auto& b : bindings_) {
        Reading r = ReadBinding(b);
        float m = type_ == InputActionType::Vector2 ? r.value.Magnitude() : std::abs(r.value.x);
        // Strictly greater, so the earlier binding wins a tie, and when all of them read 0 the
        // result names no device.
        if (m > strongest) {
            strongest = m;
            best = r;
        }
    }
    return best;
}

bool InputAction::IsActive(Vector2 value) const {
    if (type_ == InputActionType::Button)
        return std::abs(value.x) >= pressPoint_;
    return value.x != 0.0f || value.y != 0.0f;
}

void InputAction::Fire(InputActionPhase phase, Listener& listeners) {
    phase_ = phase;
    listeners.Raise(Context(phase));
}

void InputAction::Evaluate() {
    if (!enabled_)
        return;
    Reading r = ReadBindings();
    bool active = IsActive(r.value);
    bool running = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
    // Must be worked out before value_ is overwritten on the next line.
    bool changed = r.value != value_;
    value_ = r.value;
    device_ = r.device ? r.device->Layout() : std::string();
    // A listener may disable the action; each step checks before going on.
    if (!running && active) {
        Fire(InputActionPhase::Started, started_);
        if (enabled_)
            Fire(InputActionPhase::Performed, performed_);
    } else if (running && active && changed && type_ != InputActionType::Button) {
        Fire(InputActionPhase::Performed, performed_);
    } else if (running && !active) {
        if (type_ != InputActionType::Button) {
            value_ = {};
            Fire(InputActionPhase::Performed, performed_);
        }
        if (enabled_)
            Fire(InputActionPhase::Canceled, canceled_);
        if (enabled_)
            phase_ = InputActionPhase::Waiting;
    }
}

} // namespace Engine
