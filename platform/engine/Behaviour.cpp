/*
 * Switches a behaviour on or off: a changed flag is always stored, but hooks are considered only
 * on a live object active in the hierarchy.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/detail/Lifecycle.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    GameObject* go = GetGameObject();
    if (!go || !go->IsLive() || !go->ActiveInHierarchy() || destroyed_)
        return;
    if (enabled) {
        Lifecycle::WakeComponent(this);
    } else if (enabledState_) {
        // Cleared before the hook runs, so one OnEnable gets one OnDisable.
        enabledState_ = false;
        GuardedCall([this] { OnDisable(); });
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    GameObject* go = GetGameObject();
    return enabled_ && awoken_ && go && go->ActiveInHierarchy() && !destroyed_;
}

} // namespace Engine
