/*
 * Plays animations on numbered tracks, each with a current entry and a queue of followers. Update
 * passes the frame time to Advance, which moves each current entry's clock and promotes queued
 * entries once their delay is reached. Callers get the shared entry back, so a time scale they set
 * takes effect on the next advance. Whenever track 0 changes its entry, the body sprite is
 * refreshed.
 */
#include "game/Scripts/Core.DuredeHouse/CatFSM/Utility/CatFigure.h"

#include "game/Scripts/Core.DuredeHouse/CatFSM/Utility/CatAnimation.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

namespace Tovrin::Core::DuredeHouse::CatFSM::Utility {

ENGINE_REGISTER(CatFigure);

float CatTrackEntry::AnimationDuration() const {
    return animation ? animation->duration : 0.0f;
}

void CatFigure::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("body", body);
}

CatFigure::Entry CatFigure::SetAnimation(int track, const CatAnimation* animation, bool loop,
                                         float mixDuration) {
    auto entry = std::make_shared<CatTrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    entry->mixDuration = mixDuration;
    Track& t = tracks_[track];
    t.current = entry;
    t.queue.clear();
    if (track == 0)
        ShowBody();
    return entry;
}

CatFigure::Entry CatFigure::AddAnimation(int track, const CatAnimation* animation, bool loop, float delay,
                                         float mixDuration) {
    Track& t = tracks_[track];
    // Advance skips a track with no current entry, so anything queued there would never start. On
    // such a track the animation is set at once and the delay is dropped.
    const Entry& previous = t.queue.empty() ? t.current : t.queue.back();
    if (!previous)
        return SetAnimation(track, animation, loop, mixDuration);
    auto entry = std::make_shared<CatTrackEntry>();
    entry->animation = animation;
    entry->loop = loop;
    entry->mixDuration = mixDuration;
    // After a 2 s animation, a delay of -0.5 starts this entry at 1.5 and a delay of 0 at 2; a
    // delay of 0.5 starts it at 0.5, cutting the previous one short.
    entry->delay = delay <= 0.0f ? previous->AnimationDuration() + delay : delay;
    t.queue.push_back(entry);
    return entry;
}

CatFigure::Entry CatFigure::Current(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current;
}

std::size_t CatFigure::QueuedCount(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? 0 : it->second.queue.size();
}

void CatFigure::Advance(float seconds) {
    for (auto& [id, t] : tracks_) {
        if (!t.current)
            continue;
        t.current->trackTime += seconds * t.current->timeScale;
        // A short frame may pass more than one queued entry; the overshoot carries into the next.
        while (!t.queue.empty() && t.current->trackTime >= t.queue.front()->delay) {
            // The overshoot is turned back into real seconds, then scaled for the next entry. At
            // scale 2, a track time of 3 against a delay of 2 leaves 0.5 s, so a follower at scale
            // 1 begins at 0.5. A paused entry has scale 0, and using 1 instead avoids dividing by
            // zero.
            const float scale = t.current->timeScale > 0.0f ? t.current->timeScale : 1.0f;
            const float over = (t.current->trackTime - t.queue.front()->delay) / scale;
            t.current = t.queue.front();
            t.queue.pop_front();
            t.current->trackTime = over * t.current->timeScale;
            if (id == 0)
                ShowBody();
        }
    }
}

void CatFigure::Update() {
    Advance(Engine::Time::DeltaTime());
}

void CatFigure::ShowBody() {
    auto it = tracks_.find(0);
    if (!body || it == tracks_.end() || !it->second.current || !it->second.current->animation)
        return;
    // An animation without a picture leaves the previous sprite showing.
    if (const Engine::Sprite* sprite = it->second.current->animation->sprite)
        body->SetSprite(sprite);
}

} // namespace Tovrin::Core::DuredeHouse::CatFSM::Utility
