#pragma once

#include "platform/engine/Component.h"

namespace Engine {

/// A component with an enabled flag and the lifecycle hooks. The hook order is stated once, in GameObject.h.
class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    /// Runs OnEnable or OnDisable at once when the object is active in the hierarchy and awake.
    void SetEnabled(bool enabled);
    /// Enabled, on an object active in the hierarchy, and awake.
    bool IsActiveAndEnabled() const;
    /// Per-class execution order: lower values run earlier in every phase (wake, Start, the updates);
    /// equal values keep hierarchy order. Override in a class that must run early or late.
    virtual int ExecutionOrder() const { return 0; }

    bool HasAwoken() const { return awoken_; }
    bool HasStarted() const { return started_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend struct Lifecycle;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool startQueued_ = false;
    // OnEnable ran without a matching OnDisable yet.
    bool enabledState_ = false;
};

} // namespace Engine
