#pragma once

#include <vector>

#include "framework/Runtime/Data/Direction.h"
#include "platform/engine/Reflector.h"

namespace Tovrin::Core::Puzzle::Data {

/// A stored solution of a level: one direction per move (the hints walk the first one).
class DFSSolution {
public:
    int stepCount = 0;
    std::vector<Brasko::Data::Direction> directions;

    void Reflect(Engine::Reflector& r) {
        r.Field("stepCount", stepCount);
        r.Field("directions", directions);
    }
};

} // namespace Tovrin::Core::Puzzle::Data
