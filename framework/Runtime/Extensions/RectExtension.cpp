/*
 * Tests a point against a rectangle by turning each axis into an ordered 64-bit low and high
 * bound; the two tests differ only in whether a coordinate equal to a bound passes.
 */
#include "framework/Runtime/Extensions/RectExtension.h"

#include <algorithm>
#include <cstdint>

namespace Brasko::Extensions {

namespace {

struct Span {
    std::int64_t low;
    std::int64_t high;
};

// Widened so that a corner near the int range plus its size cannot overflow.
Span SpanOf(int start, int size) {
    const std::int64_t end = static_cast<std::int64_t>(start) + size;
    // A negative size puts the end below the start: start 5 with size -3 gives low 2 and high 5.
    return {std::min<std::int64_t>(start, end), std::max<std::int64_t>(start, end)};
}

} // namespace

bool RectExtension::IsInsideInclusive(const Engine::RectInt& r, Engine::Vector2Int p) {
    const Span xs = SpanOf(r.x, r.width);
    const Span ys = SpanOf(r.y, r.height);
    return p.x >= xs.low && p.x <= xs.high && p.y >= ys.low && p.y <= ys.high;
}

// No integer lies strictly between bounds that are 0 or 1 apart, so such a width or height rejects
// every point.
bool RectExtension::IsInsideExclusive(const Engine::RectInt& r, Engine::Vector2Int p) {
    const Span xs = SpanOf(r.x, r.width);
    const Span ys = SpanOf(r.y, r.height);
    return p.x > xs.low && p.x < xs.high && p.y > ys.low && p.y < ys.high;
}

} // namespace Brasko::Extensions
