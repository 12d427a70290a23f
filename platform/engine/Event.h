#pragma once

#include <functional>
#include <vector>

#include "platform/engine/EventBase.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Signal.h"

namespace Engine {

/// A callback list: listeners from content (target + method + literal args) run first, in file order,
/// then runtime listeners in registration order. A call into a destroyed target is skipped; adding or
/// removing a runtime listener during an invoke is safe; an exception from one listener is logged.
/// AddListener returns the Subscription that removes the runtime listener (see Engine::Signal).
template <class... Args> class Event : public EventBase {
public:
    Subscription AddListener(std::function<void(Args...)> fn) { return runtime_.Add(std::move(fn)); }
    /// A listener that never runs once `owner` has been destroyed.
    Subscription AddListener(const Object& owner, std::function<void(Args...)> fn) {
        return runtime_.Add(owner, std::move(fn));
    }
    /// Removes the runtime listeners; the persistent ones stay.
    void RemoveAllListeners() { runtime_.Clear(); }
    int RuntimeListenerCount() const { return static_cast<int>(runtime_.Count()); }

    void Invoke(Args... args) const {
        if (PersistentCount() > 0) {
            // Content listeners without literal arguments get the event's own; objects travel as pointers.
            Json packed = Json::array();
            std::vector<Object*> pointers;
            if constexpr ((IsSerializable<Args>() && ...)) {
                if (NeedsEventArgs()) {
                    SerialContext ctx;
                    ctx.pointers = &pointers;
                    (packed.push_back(WriteValue(args, ctx)), ...);
                }
            }
            InvokePersistent(packed, &pointers);
        }
        runtime_.Raise(args...);
    }

private:
    Signal<Args...> runtime_;
};

} // namespace Engine
