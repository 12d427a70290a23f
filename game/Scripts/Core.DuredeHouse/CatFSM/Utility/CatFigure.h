#pragma once

#include <deque>
#include <map>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tovrin::Core::DuredeHouse::CatFSM::Utility {

class CatAnimation;

/// One animation playing or waiting on a track. Shared, so a sequence may still set its mix after the
/// track has moved on.
struct CatTrackEntry {
    const CatAnimation* animation = nullptr;
    bool loop = false;
    /// Track time of the previous entry at which this one starts.
    float delay = 0.0f;
    float mixDuration = 0.0f;
    float timeScale = 1.0f;
    float trackTime = 0.0f;

    /// The animation's length in seconds at time scale 1 (0 without an animation).
    float AnimationDuration() const;
};

/// The cat's animated figure, seen by the cat's brain as tracks of animations: set one now, queue one
/// after the current, read the current entry. The brain only talks to this, so the figure's look can
/// change (a sprite today) without touching the state machine. Track 0's animation picks the sprite.
class CatFigure : public Engine::Behaviour {
public:
    using Entry = std::shared_ptr<CatTrackEntry>;

    /// Replaces the track's current and queued entries.
    Entry SetAnimation(int track, const CatAnimation* animation, bool loop, float mixDuration = 0.0f);
    /// Queues after the track's last entry. A delay of 0 or less counts from the end of the previous
    /// entry (its duration plus the delay); a positive delay is the previous entry's time at which it starts.
    Entry AddAnimation(int track, const CatAnimation* animation, bool loop, float delay,
                       float mixDuration = 0.0f);
    /// The playing entry of a track, none when it is empty.
    Entry Current(int track) const;
    /// Entries waiting on a track.
    std::size_t QueuedCount(int track) const;
    /// Advances every track by `seconds` (each entry at its own time scale).
    void Advance(float seconds);

    void Reflect(Engine::Reflector& r) override;

    /// The picture of the current body animation; may be none.
    Engine::Ref<Engine::SpriteRenderer> body;

protected:
    void Update() override;

private:
    struct Track {
        Entry current;
        std::deque<Entry> queue;
    };
    void ShowBody();
    std::map<int, Track> tracks_;
};

} // namespace Tovrin::Core::DuredeHouse::CatFSM::Utility
