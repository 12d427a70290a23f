/*
 * Draws its numbers from one Mersenne Twister, seeded by the system on first use and again by
 * InitState. Float ranges scale Unit, and the vector methods build on those, so each call advances
 * the same sequence. The generator has no lock, so use from several threads needs outside
 * synchronization.
 */
#include "platform/engine/Random.h"

#include <cmath>
#include <random>

#include "platform/engine/Math/Mathf.h"

namespace Engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

// [0, 1] with 2^24 steps, so that both ends can come up.
float Unit() {
    // Keeps the top 24 bits, which a float holds exactly; the largest, 16777215, divides to
    // exactly 1.
    std::uint32_t bits = Generator()() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
}

} // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Unit();
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened first because the span can exceed int: from the lowest int to the highest it is
    // 4294967295.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    std::uniform_int_distribution<std::uint64_t> d(0, span - 1);
    return static_cast<int>(min + static_cast<std::int64_t>(d(Generator())));
}

float Random::Value() {
    return Unit();
}

Vector2 Random::InsideUnitCircle() {
    // Rejection keeps the points uniform over the disc.
    for (;;) {
        // Braces evaluate left to right, so x is drawn before y and a seed repeats the same
        // points.
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f)
            return p;
    }
}

Vector3 Random::InsideUnitSphere() {
    // The ball fills about 52% of the cube, so a point takes about two tries on average.
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f)
            return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        Vector3 p = InsideUnitSphere();
        // Points almost at the centre are drawn again, as they have no reliable direction to
        // normalize.
        if (p.SqrMagnitude() > 1e-6f)
            return p.Normalized();
    }
}

} // namespace Engine
