#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/FrameHooks.h"
#include "platform/engine/Time.h"

namespace Tween {
namespace {

struct ManagerState {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    bool installed = false;
    static constexpr std::uint32_t Seed = 20240611u;
    std::mt19937 random{Seed};
};

ManagerState& M() {
    static ManagerState state;
    return state;
}

void EnsureInstalled() {
    auto& m = M();
    if (m.installed)
        return;
    m.installed = true;
    // Installed for the whole run.
    Engine::FrameHooks::Add(Engine::FramePhase::Tweens, [] { TweenManager::RunPass(); }).Release();
    Engine::FrameHooks::AddResetHook([] { TweenManager::Reset(); }).Release();
}

void Sweep() {
    std::erase_if(M().tweens, [](const std::shared_ptr<TweenCore>& t) { return !t || !t->active; });
}

} // namespace

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    EnsureInstalled();
    M().tweens.push_back(std::move(tween));
}

void TweenManager::Detach(TweenCore* tween) {
    // Cleared in place: the pass that may be running keeps its indices.
    for (auto& t : M().tweens)
        if (t.get() == tween)
            t.reset();
}

void TweenManager::RunPass() {
    auto& list = M().tweens;
    const float dt = Engine::Time::DeltaTime();
    const float udt = Engine::Time::UnscaledDeltaTime();
    // Tweens made while the pass runs wait for the next frame's pass.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        std::shared_ptr<TweenCore> t = list[i];
        if (t && t->active && !t->manual)
            t->Update(t->unscaled ? udt : dt);
    }
    Sweep();
}

void TweenManager::Reset() {
    auto tweens = std::move(M().tweens);
    M().tweens.clear();
    // Every world shakes the same way.
    M().random.seed(ManagerState::Seed);
    for (auto& t : tweens)
        if (t)
            t->KillSilently();
}

void TweenManager::KillAll(bool complete) {
    auto tweens = M().tweens;
    for (auto& t : tweens)
        if (t)
            t->Kill(complete);
    // The next pass sweeps them: a pass may be running right now.
}

std::size_t TweenManager::ActiveCount() {
    return static_cast<std::size_t>(
        std::count_if(M().tweens.begin(), M().tweens.end(), [](const auto& t) { return t && t->active; }));
}

std::mt19937& TweenManager::Random() {
    return M().random;
}

} // namespace Tween
