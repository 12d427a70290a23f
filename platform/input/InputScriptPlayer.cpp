#include "platform/input/InputScriptPlayer.h"

#include "platform/engine/Time.h"

namespace Engine {

void InputScriptPlayer::Play(InputScript script) {
    Stop();
    script_ = std::move(script);
    next_ = 0;
    startTime_ = Time::UnscaledTime();
    hook_ = InputSystem::AddBeforeUpdate([this] { Feed(); });
}

void InputScriptPlayer::Stop() {
    hook_.Reset();
}

void InputScriptPlayer::Feed() {
    // A small tolerance, so that a time written as 0.5 falls in the frame that ends at 0.5 s.
    double now = Time::UnscaledTime() - startTime_ + 1e-9;
    const auto& entries = script_.Entries();
    while (next_ < entries.size() && entries[next_].time <= now)
        InputSystem::QueueEvent(entries[next_++].event);
}

} // namespace Engine
