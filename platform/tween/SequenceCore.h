#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace Tween {

/// A timeline of tweens, nested sequences and callbacks. Its own ease and loops act on the whole
/// timeline (its default ease is Linear). Appending puts a step after everything so far; joining puts
/// it at the start of the step appended last; prepending puts it at time 0 and shifts the rest.
/// Callbacks fire when the timeline passes their time moving forward. A nested tween killed on its own
/// is skipped; the sequence goes on.
class SequenceCore : public TweenCore {
public:
    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Prepend(std::shared_ptr<TweenCore> tween);
    void Insert(float at, std::shared_ptr<TweenCore> tween);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(Callback cb);
    void InsertCallback(float at, Callback cb);
    void PrependCallback(Callback cb);

protected:
    void Startup() override;
    void ApplyLoop(int loopIndex, float localTime, bool callbacks) override;
    void OnLoopRestart(int completedLoops) override;
    void OnRewind() override;
    void OnKilled() override;
    Ease DefaultEase() const override { return Ease::Linear; }

private:
    struct Item {
        float at = 0.0f;
        std::shared_ptr<TweenCore> tween;
        Callback callback;
    };

    /// Takes a tween over (it stops updating on its own); false when it cannot be nested.
    bool Adopt(const std::shared_ptr<TweenCore>& tween);
    bool CanChange() const;
    void Add(Item item);
    void Shift(float by);
    void MoveTo(float time, bool callbacks);
    void MoveForward(float time, bool callbacks);
    void MoveBackward(float time);

    std::vector<Item> items_;
    float lastAppendAt_ = 0.0f;
    /// Timeline time last shown; below 0 before the first showing of a loop, so time-0 callbacks fire.
    float cursor_ = -1.0f;
    /// Counts moves, so a walk notices when a callback moved the sequence under it.
    std::uint64_t moves_ = 0;
};

} // namespace Tween
