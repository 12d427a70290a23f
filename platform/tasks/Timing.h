#pragma once

namespace Tasks {

/// Where in the frame a continuation runs: with the update-time continuations (after Update) or late in
/// the frame (after LateUpdate, where saves are written).
enum class Timing {
    Update,
    LateUpdate,
    Late = LateUpdate,
};

} // namespace Tasks
