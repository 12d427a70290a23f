#pragma once

#include "platform/shared/Variable.h"

namespace Brasko::Utility {

/// One shared pause flag set by several owners (the popup layers, the dialogue): the flag reads true while
/// any owner holds it, so that one owner letting go never lets moves through under another one still open.
class PauseHolds {
public:
    PauseHolds() = delete;

    /// Records whether `owner` (an object's instance id) holds `flag`, and sets the flag to whether anyone
    /// still does. A null flag is ignored.
    static void Set(Shared::BoolVariable* flag, int owner, bool held);
    /// Whether `owner` holds `flag`.
    static bool Holds(const Shared::BoolVariable* flag, int owner);
};

} // namespace Brasko::Utility
