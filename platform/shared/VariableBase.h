#pragma once

#include <functional>

#include "platform/engine/Asset.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/Json.h"
#include "platform/engine/Signal.h"

namespace Shared {

/// What every shared variable offers whatever its value type (the preferences persist lists of them).
/// A variable keeps its value for the whole run; each new world (and so each test world) puts it back to
/// its initial value and drops its listeners, so runs do not leak into each other.
class VariableBase : public Engine::Asset {
public:
    VariableBase();

    virtual Engine::Json ValueToJson() const = 0;
    /// Sets the value from JSON (same rules as content); throws Engine::ContentError on a wrong kind.
    virtual void SetValueFromJson(const Engine::Json& value) = 0;
    virtual void ResetToInitialValue() = 0;
    /// Runs after every change of the value, whatever its type.
    Engine::Signal<>& AnyChange() { return anyChange_; }

protected:
    virtual void ClearListeners() { anyChange_.Clear(); }

private:
    Engine::Subscription resetHook_;
    Engine::Signal<> anyChange_;
};

} // namespace Shared
