#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Log.h"

namespace Engine {

/// A list of runtime listeners. Listeners run in registration order; one added during a raise first runs
/// at the next raise, one removed during a raise does not run if it has not yet. An exception from a
/// listener is logged and the remaining listeners still run.
template <class... Args>
class Signal {
public:
    using Id = std::uint64_t;
    using Listener = std::function<void(Args...)>;

    Id Add(Listener fn) {
        auto e = std::make_shared<Entry>();
        e->id = nextId_++;
        e->fn = std::move(fn);
        entries_.push_back(e);
        return e->id;
    }
    /// False when no listener has that id.
    bool Remove(Id id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        return false;
    }
    void Clear() {
        for (auto& e : entries_)
            e->removed = true;
        entries_.clear();
    }
    std::size_t Count() const { return entries_.size(); }

    void Raise(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->removed)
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
        Id id = 0;
        Listener fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    Id nextId_ = 1;
};

} // namespace Engine
