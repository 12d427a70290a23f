#pragma once

#include "framework/Runtime/Data/Direction.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector2Int.h"

namespace Brasko::Extensions {

/// Conversions between a direction, its one-cell grid step, its angle and a free 2-D vector. Angles are
/// measured from `RefVec` = (-1, 0), so that Left is 0, Right 180, Up -90 and Down 90. Every conversion is
/// done in single precision in a fixed order (the build forbids fused multiply-add), so that vectors near a
/// diagonal always land on the same side.
class DirectionExtension {
public:
    DirectionExtension() = delete;

    /// The reference direction every angle is measured from.
    static constexpr Engine::Vector2 RefVec{-1.0f, 0.0f};

    /// The one-cell grid step; (0, 0) for None and for any value that is not a member. Inline: the rules
    /// step through cells with it in their innermost loops.
    static Engine::Vector2Int ToVector(Data::Direction dir) {
        switch (dir) {
        case Data::Direction::Left:
            return {-1, 0};
        case Data::Direction::Right:
            return {1, 0};
        case Data::Direction::Up:
            return {0, 1};
        case Data::Direction::Down:
            return {0, -1};
        default:
            return {0, 0};
        }
    }
    /// The direction of a free vector by its signed angle from RefVec; a vector with a NaN component is Up.
    static Data::Direction ToDirection(Engine::Vector2 vector);
    /// The same rule with the components first converted to single precision.
    static Data::Direction ToDirection(Engine::Vector2Int vector);
    /// The signed angle in degrees from RefVec to the direction's grid step.
    static float ToAngle(Data::Direction dir);
    /// The opposite direction (None and non-members give Left, the direction of the zero vector).
    static Data::Direction Abs(Data::Direction dir);

    /// The signed angle in degrees, in [-180, 180], from `from` to `to`; positive when the turn from `from`
    /// to `to` is clockwise in the engine's y-up frame.
    static float SignedAngle(Engine::Vector2 from, Engine::Vector2 to);
    /// The direction of a signed angle from RefVec.
    static Data::Direction AngleToDirection(float angle);
};

} // namespace Brasko::Extensions
