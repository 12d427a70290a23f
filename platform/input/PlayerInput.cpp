/*
 * Connects an input asset to callback lists and tracks which control scheme is in use. OnEnable
 * subscribes to the actions, enables them, then listens for device use and device changes;
 * OnDisable undoes this by clearing the shared subscription list. Start picks the first scheme,
 * and later device use can switch it. Both go through SwitchCurrentControlScheme, so a change is
 * announced in one place.
 */
#include "platform/input/PlayerInput.h"

#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputDevice.h"

namespace Engine {

ENGINE_REGISTER(PlayerInput);

void PlayerInputActionEvent::Reflect(Reflector& r) {
    r.Field("action", action);
    r.Field("onAction", onAction);
}

void PlayerInput::Reflect(Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("actions", actions);
    r.Field("defaultControlScheme", defaultControlScheme);
    r.Field("defaultActionMap", defaultActionMap);
    r.Field("neverAutoSwitchControlSchemes", neverAutoSwitchControlSchemes);
    r.Field("actionEvents", actionEvents);
    r.Field("onControlsChanged", onControlsChanged);
    r.Field("onDeviceLost", onDeviceLost);
    r.Field("onDeviceRegained", onDeviceRegained);
    // Names are checked only on reading and only after the fields above are filled, because the
    // check needs both the asset and the event list.
    if (r.IsReading() && actions)
        for (std::size_t i = 0; i < actionEvents.size(); ++i)
            if (!actions->FindAction(actionEvents[i].action))
                r.Context().Fail("actionEvents[" + std::to_string(i) + "]: the input asset has no action \"" +
                                 actionEvents[i].action + "\"");
}

InputActionMap* PlayerInput::CurrentActionMap() const {
    return actions && !defaultActionMap.empty() ? actions->FindActionMap(defaultActionMap) : nullptr;
}

void PlayerInput::EnableActions(bool enable) {
    if (!actions)
        return;
    // Three cases: a map that is found is switched alone, an empty map name switches the whole
    // asset, and a name the asset lacks switches nothing.
    if (auto* map = CurrentActionMap())
        enable ? map->Enable() : map->Disable();
    else if (defaultActionMap.empty())
        enable ? actions->Enable() : actions->Disable();
}

void PlayerInput::Subscribe() {
    for (auto& e : actionEvents) {
        InputAction* a = actions ? actions->FindAction(e.action) : nullptr;
        if (!a)
            continue;
        // The callbacks keep this element's address, so actionEvents must not grow, shrink or be
        // reordered while the subscriptions are held.
        auto* list = &e.onAction;
        auto forward = [list](const CallbackContext& c) { list->Invoke(c); };
        subscriptions_.push_back(a->Started().Add(forward));
        subscriptions_.push_back(a->Performed().Add(forward));
        subscriptions_.push_back(a->Canceled().Add(forward));
    }
}

void PlayerInput::OnEnable() {
    if (!actions) {
        Log::Warning("PlayerInput \"" + GetGameObject()->Name() + "\" has no input asset");
        return;
    }
    Subscribe();
    EnableActions(true);
    subscriptions_.push_back(InputSystem::DeviceUsed().Add([this](InputDevice& d) { OnDeviceUsed(d); }));
    subscriptions_.push_back(
        InputSystem::DeviceChanged().Add([this](InputDevice& d, bool added) { OnDeviceChanged(d, added); }));
}

void PlayerInput::OnDisable() {
    EnableActions(false); // before the listeners go: disabling cancels running actions
    subscriptions_.clear();
}

void PlayerInput::Start() {
    // A scheme chosen before Start is kept and not announced a second time.
    if (!actions || !scheme_.empty())
        return;
    std::string first = defaultControlScheme;
    if (first.empty() && !actions->ControlSchemes().empty())
        first = actions->ControlSchemes().front().name;
    if (!first.empty())
        SwitchCurrentControlScheme(first);
}

bool PlayerInput::SwitchCurrentControlScheme(const std::string& name) {
    bool known = false;
    for (auto& s : actions ? actions->ControlSchemes() : std::vector<InputControlScheme>{})
        known = known || s.name == name;
    if (!known)
        return false;
    if (name != scheme_) {
        scheme_ = name;
        // The lost state belongs to the scheme being left, so the new one starts without it and a
        // later arrival raises no stray regained event.
        lost_ = false;
        onControlsChanged.Invoke(scheme_);
    }
    return true;
}

void PlayerInput::OnDeviceUsed(InputDevice& device) {
    if (neverAutoSwitchControlSchemes || !HasStarted())
        return;
    if (const auto* scheme = actions->SchemeFor(device))
        SwitchCurrentControlScheme(scheme->name);
}

bool PlayerInput::SchemeHasDevice() const {
    for (auto* d : InputSystem::Devices()) {
        const auto* s = actions->SchemeFor(*d);
        if (s && s->name == scheme_)
            return true;
    }
    return false;
}

void PlayerInput::OnDeviceChanged(InputDevice& device, bool added) {
    const auto* s = actions->SchemeFor(device);
    if (!s || s->name != scheme_)
        return;
    // Lost is raised once, and only when no listed device serves the scheme: with two gamepads
    // connected, unplugging one raises nothing. This relies on Devices() no longer listing the
    // removed device by the time this runs.
    if (!added && !lost_ && !SchemeHasDevice()) {
        lost_ = true;
        onDeviceLost.Invoke();
    } else if (added && lost_) {
        lost_ = false;
        onDeviceRegained.Invoke();
    }
}

} // namespace Engine
