#pragma once

#include "platform/engine/Math/RectInt.h"
#include "platform/engine/Math/Vector2Int.h"

namespace Brasko::Extensions {

/// Point tests on integer rectangles; a negative width or height counts from the other side.
class RectExtension {
public:
    RectExtension() = delete;

    /// Both borders included: a rectangle of width 10 accepts 11 x values.
    static bool IsInsideInclusive(const Engine::RectInt& r, Engine::Vector2Int p);
    /// Both borders excluded.
    static bool IsInsideExclusive(const Engine::RectInt& r, Engine::Vector2Int p);
};

} // namespace Brasko::Extensions
