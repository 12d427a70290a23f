#pragma once

namespace Engine {

/// An integer rectangle given by its corner and its size (a negative size extends the other way).
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int w, int h) : x(x_), y(y_), width(w), height(h) {}

    constexpr bool operator==(const RectInt&) const = default;
};

} // namespace Engine
