#include "platform/tween/SequenceCore.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"

namespace Tween {

bool SequenceCore::CanChange() const {
    if (StartupDone() || !active) {
        Engine::Log::Warning("a sequence cannot change once it has started or was killed");
        return false;
    }
    return true;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
    if (!tween || !tween->active || tween.get() == this || !CanChange())
        return false;
    if (tween->parent) {
        Engine::Log::Warning("a tween can be in one sequence only");
        return false;
    }
    TweenManager::Detach(tween.get());
    tween->parent = this;
    // Endless loops have no end to line the next step up with: nested, a tween plays once.
    if (tween->loops < 0)
        tween->loops = 1;
    return true;
}

void SequenceCore::Add(Item item) {
    const float span = item.tween ? item.tween->Span() : 0.0f;
    duration = std::max(duration, item.at + span);
    items_.push_back(std::move(item));
}

void SequenceCore::Shift(float by) {
    for (auto& item : items_)
        item.at += by;
    lastAppendAt_ += by;
    duration += by;
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    if (!Adopt(tween))
        return;
    lastAppendAt_ = duration;
    Add({duration, std::move(tween), nullptr});
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    if (!Adopt(tween))
        return;
    Add({lastAppendAt_, std::move(tween), nullptr});
}

void SequenceCore::Prepend(std::shared_ptr<TweenCore> tween) {
    if (!Adopt(tween))
        return;
    Shift(tween->Span());
    Add({0.0f, std::move(tween), nullptr});
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
    if (!Adopt(tween))
        return;
    Add({std::max(0.0f, at), std::move(tween), nullptr});
}

void SequenceCore::AppendInterval(float seconds) {
    if (!CanChange())
        return;
    lastAppendAt_ = duration;
    duration += std::max(0.0f, seconds);
}

void SequenceCore::PrependInterval(float seconds) {
    if (CanChange())
        Shift(std::max(0.0f, seconds));
}

void SequenceCore::AppendCallback(Callback cb) {
    if (!CanChange())
        return;
    lastAppendAt_ = duration;
    Add({duration, nullptr, std::move(cb)});
}

void SequenceCore::InsertCallback(float at, Callback cb) {
    if (CanChange())
        Add({std::max(0.0f, at), nullptr, std::move(cb)});
}

void SequenceCore::PrependCallback(Callback cb) {
    if (CanChange())
        Add({0.0f, nullptr, std::move(cb)});
}

void SequenceCore::Startup() {
    // Steps run in time order; steps at the same time in the order they were added.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
}

void SequenceCore::ApplyLoop(int loopIndex, float localTime, bool callbacks) {
    const bool backward = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    const float t = backward ? duration - localTime : localTime;
    MoveTo(duration > 0.0f ? Eased(t) * duration : 0.0f, callbacks);
}

void SequenceCore::MoveTo(float time, bool callbacks) {
    const std::uint64_t move = ++moves_;
    if (time >= cursor_)
        MoveForward(time, callbacks);
    else
        MoveBackward(time);
    if (active && moves_ == move)
        cursor_ = time;
}

void SequenceCore::MoveForward(float time, bool callbacks) {
    const float from = cursor_;
    const std::uint64_t move = moves_;
    // A callback that moves this sequence itself (Complete from inside) ends this walk.
    for (std::size_t i = 0; i < items_.size() && active && moves_ == move; ++i) {
        // Copied: a callback or a nested tween's callback may kill the sequence while it runs.
        Item item = items_[i];
        if (item.at > time)
            continue;
        if (!item.tween) {
            if (from < item.at && callbacks) {
                // Passed before it runs: a move the callback starts goes on from here.
                cursor_ = item.at;
                Fire(item.callback);
            }
            continue;
        }
        if (!item.tween->active)
            continue; // killed on its own: skipped
        float local = time - item.at;
        // At the sequence's end every step has ended: (at + span) - at can round below the span, and a
        // nested step left a hair short would never complete (nor run its OnComplete).
        if (time >= duration)
            local = std::max(local, item.tween->Span());
        if (item.tween->complete && local >= item.tween->Span())
            continue;
        item.tween->SequencedGoto(local, callbacks, callbacks);
    }
}

void SequenceCore::MoveBackward(float time) {
    const std::uint64_t move = moves_;
    for (std::size_t i = items_.size(); i-- > 0 && active && moves_ == move;) {
        Item item = items_[i];
        if (!item.tween || !item.tween->active)
            continue;
        if (time < item.at)
            item.tween->SequencedRewind();
        else
            item.tween->SequencedGoto(time - item.at, false, false);
    }
}

void SequenceCore::OnLoopRestart(int) {
    if (loopType == LoopType::Yoyo)
        return;
    OnRewind();
}

void SequenceCore::OnRewind() {
    for (std::size_t i = items_.size(); i-- > 0;)
        if (items_[i].tween && items_[i].tween->active)
            items_[i].tween->SequencedRewind();
    cursor_ = -1.0f;
}

void SequenceCore::OnKilled() {
    for (auto& item : items_)
        if (item.tween)
            item.tween->KillSilently();
}

} // namespace Tween
