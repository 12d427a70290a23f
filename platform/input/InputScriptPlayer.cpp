/*
 * Plays a parsed script against the unscaled clock, releasing its entries from a hook that runs
 * ahead of each input update. Play() rewinds and subscribes twice: to that hook, which runs
 * Feed(), and to scene loads, whose names are collected for sync lines. Feed() walks the due
 * entries from next_ on and hands each event to the input queue and, through ToPointer(), to the
 * interface. A sync line holds the clock by moving startTime_ forward frame by frame.
 */
#include "platform/input/InputScriptPlayer.h"

#include <cstdio>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"

namespace Engine {

void InputScriptPlayer::Play(InputScript script) {
    // The old subscriptions end first, so no callback of the previous script runs while its state
    // is replaced.
    Stop();
    script_ = std::move(script);
    next_ = 0;
    startTime_ = Time::UnscaledTime();
    waiting_ = false;
    loadedSinceSync_.clear();
    hook_ = InputSystem::AddBeforeUpdate([this] { Feed(); });
    loads_ = SceneManager::SceneLoaded().Add([this](Scene* scene, LoadSceneMode) {
        if (scene)
            loadedSinceSync_.insert(scene->Name());
    });
}

void InputScriptPlayer::Stop() {
    // Only the subscriptions end. script_ and next_ stay, so Finished() still tells whether the
    // script had run out.
    hook_.Reset();
    loads_.Reset();
}

void InputScriptPlayer::Feed() {
    // A small tolerance, so that a time written as 0.5 falls in the frame that ends at 0.5 s.
    double now = Time::UnscaledTime() - startTime_ + 1e-9;
    const auto& entries = script_.Entries();
    // The walk ends at the first entry not yet due, so it relies on entries in time order; a long
    // frame takes several at once.
    while (next_ < entries.size() && entries[next_].time <= now) {
        const InputScript::Entry& entry = entries[next_];
        if (!entry.syncLoad.empty()) {
            if (!loadedSinceSync_.count(entry.syncLoad)) {
                if (!waiting_) {
                    waiting_ = true;
                    // Where a run that stalls stopped, for its log.
                    char text[160];
                    std::snprintf(
                        text, sizeof text,
                        "the input script waits at %.3f s (line %d, %.2f s into the run) for scene %s",
                        entry.time, entry.line, Time::UnscaledTime(), entry.syncLoad.c_str());
                    Log::Info(text);
                }
                // The clock stands at the line's time until the load.
                startTime_ = Time::UnscaledTime() - entry.time;
                // next_ stays on the sync line, so the next frame checks it again. With a line at
                // 4.0 and a load 7 s in, the clock runs on from about 4.0, and an entry at 9.0
                // plays about 5 s after the load.
                return;
            }
            waiting_ = false;
            // Passing a sync line uses up the loads so far: a second line for the same scene needs
            // another load.
            loadedSinceSync_.clear();
            ++next_;
            continue;
        }
        if (entry.quit) {
            ++next_;
            char text[80];
            std::snprintf(text, sizeof text, "the input script ends the run at %.2f s", Time::UnscaledTime());
            Log::Info(text);
            Application::Quit();
            return;
        }
        ++next_;
        InputSystem::QueueEvent(entry.event);
        ToPointer(entry.event);
    }
}

// The interface gets the event at once, while its queued copy is taken later in the same update.
// Without a current event system only the queued copy counts.
void InputScriptPlayer::ToPointer(const InputEvent& event) {
    auto* system = UI::EventSystem::Current();
    if (!system)
        return;
    using Type = InputEvent::Type;
    // Mouse buttons keep their button; of the fingers, the first one is the pointer.
    const auto button = static_cast<UI::PointerButton>(static_cast<int>(event.mouseButton));
    const bool firstFinger = event.finger == 0;
    switch (event.type) {
    case Type::MouseMove:
        system->PointerMove(event.position);
        break;
    case Type::MouseButtonDown:
        system->PointerDown(event.position, button);
        break;
    case Type::MouseButtonUp:
        system->PointerUp(event.position, button);
        break;
    case Type::TouchMove:
        if (firstFinger)
            system->PointerMove(event.position);
        break;
    case Type::TouchDown:
        if (firstFinger)
            system->PointerDown(event.position);
        break;
    case Type::TouchUp:
        if (firstFinger)
            system->PointerUp(event.position);
        break;
    default:
        break;
    }
}

} // namespace Engine
