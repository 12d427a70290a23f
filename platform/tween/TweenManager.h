#pragma once

#include <cstddef>
#include <memory>
#include <random>

#include "platform/tween/TweenCore.h"

namespace Tween {

/// Owns the tweens that stand alone and updates them in FramePhase::Tweens, each by game or real time.
/// A tween made before that phase first updates in it (elapsed 0); one made during or after it, in the
/// next frame's. A world reset drops every tween without callbacks.
class TweenManager {
public:
    static void Add(std::shared_ptr<TweenCore> tween);
    /// A sequence took the tween over; the manager stops updating it.
    static void Detach(TweenCore* tween);
    /// One tween phase; the frame hook calls this.
    static void RunPass();
    static void Reset();
    /// Kills every tween (completing them first when asked).
    static void KillAll(bool complete = false);
    /// Live tweens that stand alone (sequences count once, with what they hold).
    static std::size_t ActiveCount();
    /// Shakes draw their directions from here; tests may reseed it.
    static std::mt19937& Random();
};

} // namespace Tween
