#include "framework/Runtime/Extensions/Random.h"

#include <limits>

#include "platform/engine/Random.h"

namespace Brasko::Extensions {

namespace {

// One integer in [min, max]; the engine's draw excludes its upper bound, which cannot be max + 1 at the
// top of the int range, so that case draws one lower and shifts up.
int DrawInclusive(int min, int max) {
    if (max < std::numeric_limits<int>::max())
        return Engine::Random::Range(min, max + 1);
    if (min > std::numeric_limits<int>::min())
        return Engine::Random::Range(min - 1, max) + 1;
    return Engine::Random::Range(min, max);
}

} // namespace

Engine::Vector2Int Random::Vec2Int(int minInclusive, int maxInclusive) {
    const int x = DrawInclusive(minInclusive, maxInclusive);
    const int y = DrawInclusive(minInclusive, maxInclusive);
    return {x, y};
}

} // namespace Brasko::Extensions
