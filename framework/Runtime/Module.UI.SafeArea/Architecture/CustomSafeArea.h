/*
 * A plain value of four edge margins, zero by default, that can be summed and then scaled in
 * place.
 */
#pragma once

namespace Engine {
class Reflector;
}

namespace Brasko::Module::UI::SafeArea::Architecture {

/// Margins an overlay reserves at the screen's edges, in canvas units.
struct CustomSafeArea {
    float up = 0.0f;
    float down = 0.0f;
    float left = 0.0f;
    float right = 0.0f;

    CustomSafeArea() = default;
    CustomSafeArea(float up_, float down_, float left_, float right_)
        : up(up_), down(down_), left(left_), right(right_) {}

    void Reset() { *this = CustomSafeArea(); }
    // Margins on the same edge add up rather than the larger one winning: up 10 and up 20 give 30.
    void Add(const CustomSafeArea& other) {
        up += other.up;
        down += other.down;
        left += other.left;
        right += other.right;
    }
    // Scales each edge alike, for instance from canvas units to pixels: 30 at a factor of 2
    // becomes 60.
    void Multiply(float value) {
        up *= value;
        down *= value;
        left *= value;
        right *= value;
    }
    bool operator==(const CustomSafeArea&) const = default;
    void Reflect(Engine::Reflector& r);
};

} // namespace Brasko::Module::UI::SafeArea::Architecture
