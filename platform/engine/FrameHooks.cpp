#include "platform/engine/FrameHooks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <vector>

#include "platform/engine/Log.h"

namespace Engine {
namespace {

using HookId = std::uint64_t;

struct Hook {
    HookId id;
    std::function<void()> fn;
};

constexpr std::size_t PhaseCount = static_cast<std::size_t>(FramePhase::EndOfFrame) + 1;

struct Registry {
    HookId nextId = 1;
    std::array<std::vector<Hook>, PhaseCount> phases;
    std::vector<Hook> resets;
};

Registry& Hooks() {
    // Never destroyed: assets that hold hooks are torn down at exit after ordinary statics.
    static auto* registry = new Registry();
    return *registry;
}

// A failing hook is logged and the frame goes on.
void RunGuarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("a frame hook threw a non-standard exception");
    }
}

void Remove(HookId id) {
    auto& r = Hooks();
    // Cleared in place rather than erased, so a removal during Run keeps indices valid.
    for (auto& list : r.phases)
        for (auto& h : list)
            if (h.id == id)
                h.fn = nullptr;
    for (auto& h : r.resets)
        if (h.id == id)
            h.fn = nullptr;
}

Subscription Append(std::vector<Hook>& list, std::function<void()> fn) {
    HookId id = Hooks().nextId++;
    list.push_back({id, std::move(fn)});
    return Subscription([id] { Remove(id); });
}

} // namespace

Subscription FrameHooks::Add(FramePhase phase, std::function<void()> fn) {
    return Append(Hooks().phases[static_cast<std::size_t>(phase)], std::move(fn));
}

void FrameHooks::Run(FramePhase phase) {
    auto& list = Hooks().phases[static_cast<std::size_t>(phase)];
    // Index loop: a hook may add hooks while it runs; new ones run from the next frame on.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (list[i].fn) {
            auto fn = list[i].fn; // the hook may remove itself
            RunGuarded(fn);
        }
    }
    std::erase_if(list, [](const Hook& h) { return !h.fn; });
}

Subscription FrameHooks::AddResetHook(std::function<void()> fn) {
    return Append(Hooks().resets, std::move(fn));
}

void FrameHooks::RunResetHooks() {
    auto& list = Hooks().resets;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].fn) {
            auto fn = list[i].fn;
            RunGuarded(fn);
        }
    std::erase_if(list, [](const Hook& h) { return !h.fn; });
}

} // namespace Engine
