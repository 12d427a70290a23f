#include "framework/Runtime/Utility/PauseHolds.h"

#include <map>
#include <set>

#include "platform/engine/FrameHooks.h"

namespace Brasko::Utility {

namespace {
std::map<const Shared::BoolVariable*, std::set<int>>& Holders() {
    static std::map<const Shared::BoolVariable*, std::set<int>> holders;
    return holders;
}

// Each world starts with no holders, as it starts with the flag at its initial value.
[[maybe_unused]] const bool Registered = [] {
    Engine::FrameHooks::AddResetHook([] { Holders().clear(); }).Release();
    return true;
}();
} // namespace

void PauseHolds::Set(Shared::BoolVariable* flag, int owner, bool held) {
    if (!flag)
        return;
    std::set<int>& owners = Holders()[flag];
    if (held)
        owners.insert(owner);
    else
        owners.erase(owner);
    flag->SetValue(!owners.empty());
}

bool PauseHolds::Holds(const Shared::BoolVariable* flag, int owner) {
    auto it = Holders().find(flag);
    return it != Holders().end() && it->second.contains(owner);
}

} // namespace Brasko::Utility
