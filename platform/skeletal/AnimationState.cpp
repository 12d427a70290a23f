/*
 * Plays animations on numbered tracks and poses a skeleton from them. A track's current entry
 * links forward to the entries queued after it and back to the one fading out beneath it. Update
 * moves the times, switches entries and records what happened as notes; Apply then builds the pose
 * from those times. Drain hands the notes to listeners after the tracks have been changed, so a
 * listener may itself start or clear animations.
 */
#include "platform/skeletal/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Log.h"
#include "platform/engine/Math/Mathf.h"

namespace Skeletal {

namespace {

constexpr float Forever = std::numeric_limits<float>::infinity();

// The value of a timeline at `time`: held before the first and after the last key, curved between.
template <class Keys, class Get> auto Sample(const Keys& keys, float time, Get get) {
    // `keys` must not be empty and must be sorted by time. Returning here also ensures that the
    // search below cannot yield the first key, so `it - 1` is valid.
    if (time <= keys.front().time)
        return get(keys.front());
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.time; });
    if (it == keys.end())
        return get(keys.back());
    const auto& b = *it;
    const auto& a = *(it - 1);
    // b.time is later than `time` and a.time is not, so the divisor is above zero even when keys
    // share a time. For keys at 1 and 3, time 1.5 gives 0.25, which the curve of the earlier key
    // then shapes.
    float progress = a.Progress((time - a.time) / (b.time - a.time));
    auto va = get(a);
    return va + (get(b) - va) * progress;
}

// Gives a two-part value the three operators that Sample needs to blend it.
struct Pair {
    float x, y;
    Pair operator+(Pair o) const { return {x + o.x, y + o.y}; }
    Pair operator-(Pair o) const { return {x - o.x, y - o.y}; }
    Pair operator*(float s) const { return {x * s, y * s}; }
};

// For values that switch instead of blending; end() means that no key has been reached yet.
template <class Keys> auto LastAtOrBefore(const Keys& keys, float time) {
    auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.time; });
    return it == keys.begin() ? keys.end() : it - 1;
}

} // namespace

// The data is referenced, not copied, so it must outlive this state.
AnimationState::AnimationState(const SkeletonData& data) : data_(&data), defaultMix_(data.defaultMix) {}

const Animation* AnimationState::Find(std::string_view name) const {
    const Animation* a = data_->FindAnimation(name);
    if (!a)
        Engine::Log::Error(data_->Path() + ": no animation named \"" + std::string(name) + "\"");
    return a;
}

// Grows the list on demand: asking for track 5 when there are two makes six, the new ones empty.
// Growth moves the slots, so don't keep the reference across another call that may add a track.
TrackEntryPtr& AnimationState::Track(int track) {
    if (track < 0)
        track = 0;
    if (static_cast<std::size_t>(track) >= tracks_.size())
        tracks_.resize(static_cast<std::size_t>(track) + 1);
    return tracks_[static_cast<std::size_t>(track)];
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size())
        return nullptr;
    return tracks_[static_cast<std::size_t>(track)];
}

TrackEntryPtr AnimationState::Last(int track) const {
    TrackEntryPtr last = GetCurrent(track);
    while (last && last->next_)
        last = last->next_;
    return last;
}

TrackEntryPtr AnimationState::NewEntry(int track, const Animation& animation, bool loop,
                                       const TrackEntryPtr& last) {
    auto entry = std::make_shared<TrackEntry>();
    entry->animation_ = &animation;
    entry->trackIndex_ = std::max(track, 0);
    entry->loop_ = loop;
    entry->animationEnd_ = animation.duration;
    // With nothing before it on the track there is nothing to fade from, so the entry gets no mix
    // time.
    entry->mixDuration_ = last ? defaultMix_ : 0.0f;
    return entry;
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* a = Find(name);
    // An unknown name is logged and leaves the track as it was.
    return a ? SetAnimation(track, *a, loop) : nullptr;
}

TrackEntryPtr AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    TrackEntryPtr current = GetCurrent(track);
    if (current)
        current->next_.reset(); // the queue goes with what it followed
    auto entry = NewEntry(track, animation, loop, current);
    SetCurrent(track, entry);
    // Outside a listener, the start note has gone out before the caller gets the entry, so only
    // listeners on the state can hear it.
    Drain();
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* a = Find(name);
    return a ? AddAnimation(track, *a, loop, delay) : nullptr;
}

TrackEntryPtr AnimationState::AddAnimation(int track, const Animation& animation, bool loop, float delay) {
    TrackEntryPtr last = Last(track);
    auto entry = NewEntry(track, animation, loop, last);
    // On an empty track the entry becomes current at once and counts its delay down from now;
    // there is no earlier entry to measure from.
    if (!last) {
        SetCurrent(track, entry);
        entry->delay_ = std::max(delay, 0.0f);
        Drain();
        return entry;
    }
    last->next_ = entry;
    entry->previous_ = last;
    // A delay above zero is the previous entry's track time at which to switch. Otherwise it
    // counts back from that entry's completion, less the fade: completion at 2 with a mix of 0.2
    // turns 0 into 1.8 and -0.5 into 1.3.
    if (delay <= 0.0f)
        delay += last->TrackComplete() - entry->mixDuration_;
    entry->delay_ = delay;
    return entry;
}

// Fades out whatever the track plays: the empty entry takes its place and uses `mixDuration`
// instead of the default mix.
TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    auto entry = SetAnimation(track, SkeletonData::EmptyAnimation(), false);
    entry->mixDuration_ = mixDuration;
    return entry;
}

TrackEntryPtr AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    auto entry = AddAnimation(track, SkeletonData::EmptyAnimation(), false, delay);
    // Counted from the previous end, the delay must leave room for this fade rather than the default mix.
    entry->SetMixDuration(mixDuration, entry->Previous() ? delay : entry->Delay());
    return entry;
}

void AnimationState::SetEmptyAnimations(float mixDuration) {
    // Indexed rather than iterated, because each call can run listeners that add tracks and so
    // move the list.
    for (std::size_t t = 0; t < tracks_.size(); ++t)
        if (tracks_[t])
            SetEmptyAnimation(static_cast<int>(t), mixDuration);
}

void AnimationState::ClearTrack(int track) {
    TrackEntryPtr current = GetCurrent(track);
    if (!current)
        return;
    // The slot is emptied before any note goes out, so listeners find the track clear. The local
    // pointer keeps the entry alive for its end note.
    Track(track).reset();
    current->next_.reset();
    if (current->mixingFrom_)
        End(std::exchange(current->mixingFrom_, nullptr));
    End(current);
    Drain();
}

void AnimationState::ClearTracks() {
    for (std::size_t t = 0; t < tracks_.size(); ++t)
        ClearTrack(static_cast<int>(t));
}

// Makes `entry` current and the old entry the one that fades out. If B replaces A while Z still
// fades under A, the notes are interrupt A, end Z, start B; A's own end comes when its fade is
// over. Nothing is delivered here, so the caller has to drain.
void AnimationState::SetCurrent(int track, TrackEntryPtr entry) {
    TrackEntryPtr& slot = Track(track);
    TrackEntryPtr from = std::exchange(slot, entry);
    entry->previous_.reset();
    if (from) {
        Queue(Kind::Interrupt, from);
        // Only the latest entry fades out: one that was still fading under it stops now.
        if (from->mixingFrom_)
            End(std::exchange(from->mixingFrom_, nullptr));
        // The new entry is about to own the old one through mixingFrom_; a next_ link back to it
        // would form a cycle that shared pointers never free.
        from->next_.reset();
        entry->mixingFrom_ = from;
        entry->mixTime_ = 0.0f;
    }
    Queue(Kind::Start, entry);
}

void AnimationState::End(TrackEntryPtr entry) {
    // Keeps the end note to one per entry, whichever path gets here first.
    if (entry->ended_)
        return;
    entry->ended_ = true;
    Queue(Kind::End, entry);
}

void AnimationState::Update(float delta) {
    delta *= timeScale_;
    for (std::size_t t = 0; t < tracks_.size(); ++t)
        if (tracks_[t])
            UpdateTrack(static_cast<int>(t), delta);
    // Delivered after the loop, so listeners see all tracks at their new times and cannot change
    // the list while it is being walked.
    Drain();
}

void AnimationState::UpdateTrack(int track, float delta) {
    TrackEntryPtr current = GetCurrent(track);
    // A current entry that waits lets the entry it replaces play on meanwhile.
    if (current->delay_ > 0.0f) {
        current->delay_ -= delta;
        if (current->delay_ > 0.0f) {
            if (auto from = current->mixingFrom_)
                from->trackTime_ += delta * from->timeScale_;
            return;
        }
        // What is left after the wait is played at once: a delay of 0.3 and a delta of 0.5 leave
        // 0.2.
        delta = -current->delay_;
        current->delay_ = 0.0f;
    }
    // One update may pass through several queued entries, each taking its share of the delta. The
    // cap on switches bounds the work of a single call.
    for (int switches = 0;; ++switches) {
        current = GetCurrent(track);
        float step = delta * current->timeScale_;
        TrackEntryPtr next = current->next_;
        // The track time left before the next entry is due. At track time 1.5 with a next delay of
        // 2 it is 0.5; a delta of 0.8 at normal speed then plays 0.5 here and passes 0.3 on.
        float reach = next ? std::max(next->delay_ - current->trackTime_, 0.0f) : Forever;
        if (next && switches < MaxLoopsPerUpdate && (step >= reach || reach <= 0.0f)) {
            // Converts track time back to unscaled time: a reach of 0.5 at double speed uses only
            // 0.25 of the delta.
            float used = current->timeScale_ > 0.0f ? reach / current->timeScale_ : 0.0f;
            used = std::min(used, delta);
            Advance(*current, reach);
            UpdateMixing(*current, used);
            delta -= used;
            // While queued, the delay was a time on the previous entry's clock. Left in place, it
            // would make the entry wait again once it is current.
            next->delay_ = 0.0f;
            SetCurrent(track, next);
            continue;
        }
        Advance(*current, step);
        UpdateMixing(*current, delta);
        // An empty entry with nothing behind it empties the track once its fade is over.
        if (!next && current->IsEmptyAnimation() && !current->mixingFrom_ &&
            current->trackTime_ >= current->mixDuration_) {
            Track(track).reset();
            End(current);
        }
        return;
    }
}

void AnimationState::UpdateMixing(TrackEntry& entry, float delta) {
    TrackEntryPtr from = entry.mixingFrom_;
    if (!from)
        return;
    // Only the time moves, without Advance, so an entry that is fading out queues no more event or
    // complete notes.
    from->trackTime_ += delta * from->timeScale_;
    // The fade runs on the state's time and ignores the entry's own time scale.
    entry.mixTime_ += delta;
    if (entry.mixTime_ >= entry.mixDuration_) {
        entry.mixingFrom_.reset();
        End(from);
    }
}

// Moves the entry's time and queues notes for what lies after `start` and up to `end`. Leaving out
// the start and including the end means that neighbouring steps neither repeat nor miss a key.
void AnimationState::Advance(TrackEntry& entry, float step) {
    float start = entry.eventTime_;
    float end = entry.trackTime_ + std::max(step, 0.0f);
    entry.trackTime_ = end;
    // Nothing new has been passed, for instance when the track time was set back, so notes already
    // given are not repeated.
    if (end <= start)
        return;
    entry.eventTime_ = end;
    // The notes share ownership, so the entry survives until delivery even if its track has
    // dropped it by then.
    TrackEntryPtr self = entry.shared_from_this();
    const auto& keys = entry.animation_->events;
    float duration = entry.animationEnd_;
    // Without a length there are no loops to count, and the division below would fail. Completion
    // is noted only on the step that starts below zero.
    if (duration <= 0.0f) {
        for (const auto& key : keys)
            Queue(Kind::Event, self,
                  Event{&data_->events[static_cast<std::size_t>(key.eventIndex)], key.time});
        if (start < 0.0f)
            Queue(Kind::Complete, self);
        return;
    }
    // Starts at the loop that holds `start`. With duration 1, a looping step from 0.8 to 2.1 and a
    // key at 0.5, the notes are complete (at 1), event (at 1.5) and complete (at 2).
    int loop = start < 0.0f ? 0 : static_cast<int>(std::floor(start / duration));
    // The cap bounds a huge step over a short animation; eventTime_ has already moved to the end,
    // so loops beyond the cap get no notes later either.
    for (int loops = 0; loops < MaxLoopsPerUpdate; ++loops, ++loop) {
        float base = static_cast<float>(loop) * duration;
        // An entry that does not loop has only loop 0, so it completes once however long it stays
        // current.
        if (base > end || (!entry.loop_ && loop > 0))
            break;
        for (const auto& key : keys) {
            float at = base + key.time;
            if (at > start && at <= end && key.time <= duration)
                Queue(Kind::Event, self,
                      Event{&data_->events[static_cast<std::size_t>(key.eventIndex)], key.time});
        }
        float done = base + duration;
        if (done > start && done <= end)
            Queue(Kind::Complete, self);
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Starting from the setup pose keeps anything from the previous call from leaking into this
    // one.
    skeleton.SetBonesToSetupPose();
    skeleton.SetSlotsToSetupPose();
    auto& bones = skeleton.Bones();
    auto& slots = skeleton.Slots();
    for (const auto& current : tracks_) {
        if (!current)
            continue;
        // Each track poses relative to what the tracks below it made.
        boneBase_.resize(bones.size());
        for (std::size_t i = 0; i < bones.size(); ++i)
            boneBase_[i] = {bones[i].x, bones[i].y, bones[i].rotation, bones[i].scaleX, bones[i].scaleY};
        slotBase_.resize(slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i)
            slotBase_[i] = slots[i].color;
        bool waiting = current->delay_ > 0.0f;
        // While the current entry waits, a mix of zero leaves the one it replaces at full weight.
        float mix = waiting ? 0.0f : current->MixProgress();
        const TrackEntry* from = current->mixingFrom_.get();
        // Both poses add their offset from the same saved base, so their order does not matter.
        // With base 0, alphas of 1 and a mix of 0.25, an old x of 10 and a new x of 20 give 7.5 +
        // 5 = 12.5.
        if (from)
            ApplyPose(*from, from->alpha_ * (1.0f - mix), skeleton);
        if (!waiting)
            ApplyPose(*current, current->alpha_ * mix, skeleton);
        // Attachments and draw order cannot be blended, so just one entry sets them: the new one
        // as soon as its wait is over.
        if (waiting && from)
            ApplyDiscrete(*from, skeleton);
        else if (!waiting)
            ApplyDiscrete(*current, skeleton);
    }
    // Done once at the end, since every track may still change the local values that it works
    // from.
    skeleton.UpdateWorldTransform();
}

void AnimationState::ApplyPose(const TrackEntry& entry, float weight, Skeleton& skeleton) {
    if (weight <= 0.0f)
        return;
    const float time = entry.AnimationTime();
    auto& bones = skeleton.Bones();
    for (const auto& t : entry.animation_->bones) {
        Bone& bone = bones[static_cast<std::size_t>(t.boneIndex)];
        const BoneData& setup = *bone.data;
        const BoneBase& base = boneBase_[static_cast<std::size_t>(t.boneIndex)];
        if (!t.rotate.empty()) {
            float value = setup.rotation + Sample(t.rotate, time, [](const RotateKey& k) { return k.angle; });
            // Rotation repeats every full turn, hence DeltaAngle instead of a plain subtraction.
            bone.rotation += Engine::Mathf::DeltaAngle(base.rotation, value) * weight;
        }
        if (!t.translate.empty()) {
            Pair v = Sample(t.translate, time, [](const VectorKey& k) { return Pair{k.x, k.y}; });
            // Translate keys are offsets from the setup position: setup 5, key 3, base 5 and
            // weight 0.5 add 1.5.
            bone.x += (setup.x + v.x - base.x) * weight;
            bone.y += (setup.y + v.y - base.y) * weight;
        }
        if (!t.scale.empty()) {
            Pair v = Sample(t.scale, time, [](const VectorKey& k) { return Pair{k.x, k.y}; });
            // Scale keys multiply the setup scale: setup 2, key 1.5, base 2 and weight 0.5 add
            // 0.5, giving 2.5.
            bone.scaleX += (setup.scaleX * v.x - base.scaleX) * weight;
            bone.scaleY += (setup.scaleY * v.y - base.scaleY) * weight;
        }
    }
    auto& slots = skeleton.Slots();
    for (const auto& t : entry.animation_->slots) {
        Slot& slot = slots[static_cast<std::size_t>(t.slotIndex)];
        const Engine::Color& base = slotBase_[static_cast<std::size_t>(t.slotIndex)];
        if (!t.color.empty()) {
            // Colour keys hold the colour itself, not a change to the setup colour.
            Engine::Color c = Sample(t.color, time, [](const ColorKey& k) { return k.color; });
            slot.color = slot.color + (c - base) * weight;
        }
        if (!t.alpha.empty()) {
            float a = Sample(t.alpha, time, [](const AlphaKey& k) { return k.alpha; });
            slot.color.a += (a - base.a) * weight;
        }
    }
}

void AnimationState::ApplyDiscrete(const TrackEntry& entry, Skeleton& skeleton) {
    const float time = entry.AnimationTime();
    for (const auto& t : entry.animation_->slots) {
        // Before its first key a timeline changes nothing, so the attachment from the setup pose
        // or a lower track stays.
        auto key = LastAtOrBefore(t.attachment, time);
        if (key != t.attachment.end())
            skeleton.Slots()[static_cast<std::size_t>(t.slotIndex)].attachment =
                key->name.empty() ? nullptr : skeleton.GetAttachment(t.slotIndex, key->name);
    }
    auto order = LastAtOrBefore(entry.animation_->drawOrder, time);
    if (order != entry.animation_->drawOrder.end()) {
        auto& drawOrder = skeleton.DrawOrder();
        // An empty order stands for the slots in index order: 0, 1, 2 and so on.
        if (order->slotOrder.empty())
            for (std::size_t i = 0; i < drawOrder.size(); ++i)
                drawOrder[i] = static_cast<int>(i);
        else
            drawOrder = order->slotOrder;
    }
}

// Only records the note, so it can be called while a track is half changed.
void AnimationState::Queue(Kind kind, const TrackEntryPtr& entry, Event event) {
    notes_.push_back({kind, entry, event});
}

void AnimationState::Drain() {
    // A listener that changes a track ends up here again; returning leaves its notes to the loop
    // already running, so they arrive in order and without recursion.
    if (draining_)
        return;
    // A listener may drop the state's owner (new skeleton data, say): the state lives until the pass ends.
    auto keepAlive = weak_from_this().lock();
    draining_ = true;
    // Listeners may queue more notes while this runs; they are delivered in the same pass.
    for (std::size_t i = 0; i < notes_.size(); ++i) {
        // Copied because a listener may add notes and make the vector move its contents; the copy
        // also keeps the entry alive for the reference below.
        Note note = notes_[i];
        TrackEntry& e = *note.entry;
        switch (note.kind) {
        case Kind::Start:
            // The entry's own listeners hear a note before those of the whole state.
            e.onStart_.Raise(e);
            onStart_.Raise(e);
            break;
        case Kind::Interrupt:
            e.onInterrupt_.Raise(e);
            onInterrupt_.Raise(e);
            break;
        case Kind::End:
            e.onEnd_.Raise(e);
            onEnd_.Raise(e);
            break;
        case Kind::Complete:
            e.onComplete_.Raise(e);
            onComplete_.Raise(e);
            break;
        case Kind::Event:
            e.onEvent_.Raise(e, note.event);
            onEvent_.Raise(e, note.event);
            break;
        }
    }
    notes_.clear();
    draining_ = false;
}

// Listeners added on the state hear the entries of every track. They are tied to `owner`, so they
// need not be removed before it is destroyed.
Engine::Subscription AnimationState::AddStartListener(const Engine::Object& owner, EntryListener fn) {
    return onStart_.Add(owner, std::move(fn));
}
Engine::Subscription AnimationState::AddInterruptListener(const Engine::Object& owner, EntryListener fn) {
    return onInterrupt_.Add(owner, std::move(fn));
}
Engine::Subscription AnimationState::AddEndListener(const Engine::Object& owner, EntryListener fn) {
    return onEnd_.Add(owner, std::move(fn));
}
Engine::Subscription AnimationState::AddCompleteListener(const Engine::Object& owner, EntryListener fn) {
    return onComplete_.Add(owner, std::move(fn));
}
// The time in the event is the key's time within the animation, not the track time, so it is the
// same in each loop.
Engine::Subscription AnimationState::AddEventListener(const Engine::Object& owner, EventListener fn) {
    return onEvent_.Add(owner, std::move(fn));
}

} // namespace Skeletal
