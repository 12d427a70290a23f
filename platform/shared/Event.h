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
    ~EventAssetBase() override;

protected:
    virtual void ClearListeners() = 0;

private:
    Engine::FrameHooks::Id resetHook_ = 0;
};

/// A shared event asset. Listeners run in registration order; adding or removing one during a raise is
/// safe (see Engine::Signal); an exception from one is logged and the others still run.
template <class... Args>
class Event : public EventAssetBase {
public:
    using Id = typename Engine::Signal<Args...>::Id;
    void Raise(Args... args) { listeners_.Raise(args...); }
    Id AddListener(std::function<void(Args...)> fn) { return listeners_.Add(std::move(fn)); }
    bool RemoveListener(Id id) { return listeners_.Remove(id); }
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
