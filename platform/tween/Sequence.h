#pragma once

#include <functional>
#include <memory>

#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace Tween {

/// A handle on a sequence (see SequenceCore for the timing of each step). A sequence is also a tween: it
/// converts to Tween, so sequences nest. Steps can only be added before the sequence first updates.
class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;

    /// A new, empty sequence; it first updates in this frame's tween phase, like any tween.
    static Sequence Create();

    operator Tween() const { return Tween(core_.lock()); }

    Sequence& Append(const Tween& tween) {
        return Step([&](SequenceCore& s) { s.Append(tween.Live()); });
    }
    Sequence& Join(const Tween& tween) {
        return Step([&](SequenceCore& s) { s.Join(tween.Live()); });
    }
    Sequence& Prepend(const Tween& tween) {
        return Step([&](SequenceCore& s) { s.Prepend(tween.Live()); });
    }
    Sequence& Insert(float at, const Tween& tween) {
        return Step([&](SequenceCore& s) { s.Insert(at, tween.Live()); });
    }
    Sequence& AppendInterval(float seconds) {
        return Step([&](SequenceCore& s) { s.AppendInterval(seconds); });
    }
    Sequence& PrependInterval(float seconds) {
        return Step([&](SequenceCore& s) { s.PrependInterval(seconds); });
    }
    Sequence& AppendCallback(std::function<void()> fn) {
        return Step([&](SequenceCore& s) { s.AppendCallback(std::move(fn)); });
    }
    Sequence& InsertCallback(float at, std::function<void()> fn) {
        return Step([&](SequenceCore& s) { s.InsertCallback(at, std::move(fn)); });
    }
    Sequence& PrependCallback(std::function<void()> fn) {
        return Step([&](SequenceCore& s) { s.PrependCallback(std::move(fn)); });
    }

private:
    template <class F> Sequence& Step(F&& f) {
        if (auto c = Live())
            f(static_cast<SequenceCore&>(*c));
        return *this;
    }
};

} // namespace Tween
