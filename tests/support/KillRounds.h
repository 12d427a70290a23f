#pragma once

#include <cstdlib>
#include <string>

namespace Engine::Testing {

/// How many times a crash-kill test kills its writer: `bounded` in every run (CI included), or the count in
/// $TOVRIN_SOAK_KILLS for a long soak (`make soak` gives 1,000).
inline int KillRounds(int bounded = 20) {
    const char* soak = std::getenv("TOVRIN_SOAK_KILLS");
    if (soak == nullptr || *soak == '\0')
        return bounded;
    try {
        const int rounds = std::stoi(soak);
        return rounds > 0 ? rounds : bounded;
    } catch (const std::exception&) {
        return bounded;
    }
}

} // namespace Engine::Testing
