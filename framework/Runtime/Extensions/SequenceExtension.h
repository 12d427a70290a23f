#pragma once

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace Brasko::Extensions {

/// Adds a tween to a sequence only when there is one: a missing (or already dead) tween leaves the
/// sequence unchanged.
class SequenceExtension {
public:
    SequenceExtension() = delete;

    /// At the sequence's end.
    static ::Tween::Sequence& SafeAppend(::Tween::Sequence& sequence, const ::Tween::Tween& tween) {
        return tween.IsActive() ? sequence.Append(tween) : sequence;
    }
    /// Alongside the step appended last.
    static ::Tween::Sequence& SafeJoin(::Tween::Sequence& sequence, const ::Tween::Tween& tween) {
        return tween.IsActive() ? sequence.Join(tween) : sequence;
    }
};

} // namespace Brasko::Extensions
