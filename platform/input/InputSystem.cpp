/*
 * Keeps the devices, the event queue and the registered actions in one shared state and advances
 * them once per frame. Update() starts a new frame on each device, runs the before-update hooks,
 * evaluates the actions, then passes the queued events one by one to Take(). Take() finds or
 * creates the device, lets it apply the event, announces its use and evaluates the actions again,
 * so an action sees each step in between. The static queries read the same state, which is
 * created, together with its frame hook, on first use.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "platform/engine/FrameHooks.h"
#include "platform/engine/Reflector.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputAction.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Mouse.h"
#include "platform/input/Touchscreen.h"

namespace Engine {

void InputSettings::Reflect(Reflector& r) {
    r.Field("deadZoneMin", deadZoneMin);
    r.Field("deadZoneMax", deadZoneMax);
    r.Field("pressPoint", pressPoint);
}

namespace {

struct InputState {
    std::vector<std::unique_ptr<InputDevice>> devices;
    std::deque<InputEvent> queue;
    // Not owned: an action must unregister before it is destroyed, or the list keeps a dangling
    // pointer.
    std::vector<InputAction*> actions;
    Signal<> before;
    InputSettings settings;
    Signal<InputDevice&> used;
    Signal<InputDevice&, bool> changed;
    // The device of each kind used or added last.
    InputDevice* current[4] = {};

    // Settings, listeners and the list of actions survive a reset. The current pointers must be
    // cleared along with the devices they point into.
    void Reset() {
        devices.clear();
        queue.clear();
        std::fill(std::begin(current), std::end(current), nullptr);
        for (auto* a : actions)
            a->ResetState();
    }
};

InputState& State() {
    // Never destroyed: assets holding actions unregister from it at exit.
    static InputState* state = [] {
        auto* s = new InputState();
        FrameHooks::Add(FramePhase::Input, [] { InputSystem::Update(); }).Release();
        FrameHooks::AddResetHook([s] { s->Reset(); }).Release();
        return s;
    }();
    return *state;
}

std::unique_ptr<InputDevice> MakeDevice(InputDeviceKind kind, int id, const std::string& layout) {
    switch (kind) {
    case InputDeviceKind::Keyboard:
        return std::make_unique<Keyboard>(id);
    case InputDeviceKind::Mouse:
        return std::make_unique<Mouse>(id);
    case InputDeviceKind::Touchscreen:
        return std::make_unique<Touchscreen>(id);
    case InputDeviceKind::Gamepad:
        return std::make_unique<Gamepad>(id, layout.empty() ? "Gamepad" : layout);
    }
    return nullptr;
}

// Returns a reference to the slot so that callers can assign it. The kind's value is the index, so
// a fifth kind would need a larger array.
InputDevice*& Current(InputDeviceKind kind) {
    return State().current[static_cast<int>(kind)];
}

void EvaluateActions() {
    // A copy, because listeners may register or unregister actions during the loop. One registered
    // meanwhile is first evaluated in the next pass.
    auto snapshot = State().actions;
    for (auto* a : snapshot) {
        auto& live = State().actions;
        // An earlier action's listener may have disabled or destroyed this one.
        if (std::find(live.begin(), live.end(), a) != live.end())
            a->Evaluate();
    }
}

// The axes of one stick arrive as separate events; they are taken together so that a stick moving
// from right to down never passes through rest on the way.
bool TakenWithNext(const InputEvent& e, const std::deque<InputEvent>& queue) {
    // For a stick going from (1, 0) to (0, -1), the x event alone would give (0, 0), so actions
    // wait for the y event. A whole run of axis events from one pad is joined this way, whichever
    // axes they belong to.
    return e.type == InputEvent::Type::GamepadAxisMove && !queue.empty() &&
           queue.front().type == InputEvent::Type::GamepadAxisMove && queue.front().deviceId == e.deviceId;
}

void Take(const InputEvent& e, bool evaluate) {
    auto& s = State();
    if (e.type == InputEvent::Type::DeviceAdded) {
        InputSystem::AddDevice(e.kind, e.deviceId, e.layout);
        return;
    }
    if (e.type == InputEvent::Type::DeviceRemoved) {
        InputSystem::RemoveDevice(e.kind, e.deviceId);
        // The device's values are gone, so actions it was holding have to be evaluated without it.
        EvaluateActions();
        return;
    }
    InputDevice* device = InputSystem::FindDevice(e.kind, e.deviceId);
    if (!device)
        device = InputSystem::AddDevice(e.kind, e.deviceId, e.layout);
    if (device->Apply(e, s.settings)) {
        // Set before the signal, so listeners already find this device as the current one.
        Current(e.kind) = device;
        s.used.Raise(*device);
    }
    if (evaluate)
        EvaluateActions();
}

} // namespace

void InputSystem::QueueEvent(const InputEvent& event) {
    State().queue.push_back(event);
}

void InputSystem::Update() {
    auto& s = State();
    // Clears the marks of the last frame before any event of this one is applied; later, it would
    // wipe new presses.
    for (auto& d : s.devices)
        d->BeginFrame();
    s.before.Raise();
    // Values that last one frame (scroll) return to rest before the new events.
    EvaluateActions();
    while (!s.queue.empty()) {
        InputEvent e = std::move(s.queue.front());
        // Popped before Take(), so that the front of the queue is the following event when
        // TakenWithNext() looks at it. Events that listeners queue meanwhile are still taken in
        // this update.
        s.queue.pop_front();
        Take(e, !TakenWithNext(e, s.queue));
    }
}

InputDevice* InputSystem::AddDevice(InputDeviceKind kind, int id, std::string layout) {
    // Adding a device twice is harmless: the existing one is returned with its layout unchanged,
    // and no signal is raised.
    if (auto* existing = FindDevice(kind, id))
        return existing;
    auto& s = State();
    s.devices.push_back(MakeDevice(kind, id, layout));
    InputDevice* d = s.devices.back().get();
    Current(kind) = d;
    s.changed.Raise(*d, true);
    return d;
}

void InputSystem::RemoveDevice(InputDeviceKind kind, int id) {
    auto& s = State();
    auto it = std::find_if(s.devices.begin(), s.devices.end(),
                           [&](const auto& d) { return d->Kind() == kind && d->Id() == id; });
    if (it == s.devices.end())
        return;
    // Kept alive until the function returns, so listeners get a valid device that FindDevice() and
    // Devices() no longer report.
    std::unique_ptr<InputDevice> gone = std::move(*it);
    s.devices.erase(it);
    if (Current(kind) == gone.get()) {
        Current(kind) = nullptr;
        // Without a break, the last match wins: with pads 0, 1 and 2 added in that order, removing
        // the current pad 1 makes pad 2 current.
        for (auto& d : s.devices)
            if (d->Kind() == kind)
                Current(kind) = d.get();
    }
    s.changed.Raise(*gone, false);
}

std::vector<InputDevice*> InputSystem::Devices() {
    std::vector<InputDevice*> out;
    for (auto& d : State().devices)
        out.push_back(d.get());
    return out;
}

InputDevice* InputSystem::FindDevice(InputDeviceKind kind, int id) {
    for (auto& d : State().devices)
        if (d->Kind() == kind && d->Id() == id)
            return d.get();
    return nullptr;
}

Keyboard* InputSystem::CurrentKeyboard() {
    return static_cast<Keyboard*>(Current(InputDeviceKind::Keyboard));
}
Mouse* InputSystem::CurrentMouse() {
    return static_cast<Mouse*>(Current(InputDeviceKind::Mouse));
}
Touchscreen* InputSystem::CurrentTouchscreen() {
    return static_cast<Touchscreen*>(Current(InputDeviceKind::Touchscreen));
}
Gamepad* InputSystem::CurrentGamepad() {
    return static_cast<Gamepad*>(Current(InputDeviceKind::Gamepad));
}

bool InputSystem::KeyDownThisFrame(Key key) {
    for (auto& d : State().devices)
        if (d->Kind() == InputDeviceKind::Keyboard && static_cast<Keyboard&>(*d).WasPressedThisFrame(key))
            return true;
    return false;
}

bool InputSystem::KeyHeld(Key key) {
    for (auto& d : State().devices)
        if (d->Kind() == InputDeviceKind::Keyboard && static_cast<Keyboard&>(*d).IsPressed(key))
            return true;
    return false;
}

Vector2 InputSystem::PrimaryTouchPosition() {
    auto* t = CurrentTouchscreen();
    return t ? t->PrimaryTouchPosition() : Vector2{};
}

InputSettings& InputSystem::Settings() {
    return State().settings;
}

// "gamepad/leftStick" splits at the first slash into the kind "gamepad" and the control
// "leftStick". With two pads at magnitudes 0.2 and 0.9, the second one's value is returned.
std::optional<InputControlValue> InputSystem::ReadControl(std::string_view path, const InputDevice** from) {
    auto slash = path.find('/');
    if (slash == std::string_view::npos)
        return std::nullopt;
    auto kind = InputDeviceKindFromName(path.substr(0, slash));
    if (!kind)
        return std::nullopt;
    auto control = path.substr(slash + 1);
    std::optional<InputControlValue> best;
    for (auto& d : State().devices) {
        if (d->Kind() != *kind)
            continue;
        auto v = d->Read(control, State().settings);
        // Strictly greater, so on a tie the device added first wins. `from` is written only here
        // and keeps the caller's value when no device answers, so it should be initialized.
        if (v && (!best || v->Magnitude() > best->Magnitude())) {
            best = v;
            if (from)
                *from = d.get();
        }
    }
    if (!best && InputBinding::IsKnownControl(std::string(path)))
        best = InputControlValue{}; // a known control on a device that is not there reads as rest
    return best;
}

Signal<InputDevice&>& InputSystem::DeviceUsed() {
    return State().used;
}
Signal<InputDevice&, bool>& InputSystem::DeviceChanged() {
    return State().changed;
}

Subscription InputSystem::AddBeforeUpdate(std::function<void()> fn) {
    return State().before.Add(std::move(fn));
}

void InputSystem::RegisterAction(InputAction* action) {
    auto& list = State().actions;
    // A second entry would make the action evaluate twice per event.
    if (std::find(list.begin(), list.end(), action) == list.end())
        list.push_back(action);
}

void InputSystem::UnregisterAction(InputAction* action) {
    std::erase(State().actions, action);
}

} // namespace Engine
