#pragma once

#include <functional>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Signal.h"

namespace Shared {

/// Drops the listeners of an event asset whenever a world starts or ends.
class EventAssetBase : public Engine::Asset {
public:
    EventAssetBase();

protected:
    virtual void ClearListeners() = 0;

private:
    Engine::Subscription resetHook_;
};

/// A shared event asset. Listeners run in registration order; adding or removing one during a raise is
/// safe (see Engine::Signal); an exception from one is logged and the others still run. AddListener
/// returns the Subscription that removes the listener.
template <class... Args> class Event : public EventAssetBase {
public:
    void Raise(Args... args) { listeners_.Raise(args...); }
    Engine::Subscription AddListener(std::function<void(Args...)> fn) {
        return listeners_.Add(std::move(fn));
    }
    /// A listener that never runs once `owner` has been destroyed.
    Engine::Subscription AddListener(const Engine::Object& owner, std::function<void(Args...)> fn) {
        return listeners_.Add(owner, std::move(fn));
    }
    int ListenerCount() const { return static_cast<int>(listeners_.Count()); }

protected:
    void ClearListeners() override { listeners_.Clear(); }

private:
    Engine::Signal<Args...> listeners_;
};

using VoidEvent = Event<>;
using BoolEvent = Event<bool>;
using IntEvent = Event<int>;
using FloatEvent = Event<float>;
using StringEvent = Event<const std::string&>;
using Vector2Event = Event<Engine::Vector2>;
using Vector3Event = Event<Engine::Vector3>;

} // namespace Shared
