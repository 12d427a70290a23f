#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Subscription.h"

namespace Engine {

/// A list of runtime listeners. Listeners run in registration order; one added during a raise first runs
/// at the next raise, one removed during a raise does not run if it has not yet. An exception from a
/// listener is logged and the remaining listeners still run.
/// Add returns the Subscription that removes the listener; it may outlive the signal. A listener bound
/// to an owner never runs once the owner has been destroyed. Copying a signal copies no listeners (a
/// copy starts empty and assigning one keeps the target's own); moving one keeps its subscriptions valid.
template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }
    Signal(Signal&& other) noexcept : list_(std::move(other.list_)) {}
    Signal& operator=(Signal&& other) noexcept {
        if (this != &other) {
            Clear();
            list_ = std::move(other.list_);
        }
        return *this;
    }

    Subscription Add(Listener fn) { return Insert(std::move(fn), nullptr); }
    /// Like Add, and the listener is skipped once `owner` has been destroyed (dropped at the next raise).
    Subscription Add(const Object& owner, Listener fn) {
        return Insert(std::move(fn), owner.LivenessBlock());
    }

    /// Removes every listener; their subscriptions then do nothing.
    void Clear() {
        if (!list_)
            return;
        for (auto& e : list_->entries)
            e->removed = true;
        list_->entries.clear();
    }
    std::size_t Count() const { return list_ ? list_->entries.size() : 0; }

    void Raise(Args... args) const {
        if (!list_)
            return;
        std::erase_if(list_->entries, [](const auto& e) { return e->OwnerGone(); });
        // A snapshot: listeners may add or remove listeners, or destroy the signal, while it runs.
        auto snapshot = list_->entries;
        for (auto& e : snapshot) {
            if (e->removed || e->OwnerGone())
                continue;
            try {
                e->fn(args...);
            } catch (const std::exception& ex) {
                Log::Exception(ex);
            } catch (...) {
                Log::Error("a listener threw a non-standard exception");
            }
        }
    }

private:
    struct Entry {
        Listener fn;
        std::shared_ptr<const Liveness> owner; // null: not bound
        bool removed = false;
        bool OwnerGone() const { return owner && !owner->alive; }
    };
    struct List {
        std::vector<std::shared_ptr<Entry>> entries;
    };

    Subscription Insert(Listener fn, std::shared_ptr<const Liveness> owner) {
        if (!list_)
            list_ = std::make_shared<List>(); // made on first use: most events never get a runtime listener
        auto e = std::make_shared<Entry>(Entry{std::move(fn), std::move(owner)});
        list_->entries.push_back(e);
        return Subscription([list = std::weak_ptr<List>(list_), entry = std::weak_ptr<Entry>(e)] {
            auto live = entry.lock();
            if (!live)
                return; // already dropped, and no raise holds it
            live->removed = true;
            if (auto l = list.lock())
                std::erase(l->entries, live);
        });
    }

    std::shared_ptr<List> list_;
};

} // namespace Engine
