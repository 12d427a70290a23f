#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math/Vector2.h"

namespace Brasko::Utility {

/// A timer event whose target is drawn anew, between timeRange.x and timeRange.y, at every start and
/// every looped firing.
class SimpleRandomTimerEvent : public Engine::Behaviour {
public:
    bool loop = false;
    Engine::Vector2 timeRange{2.0f, 5.0f};
    float timer = 0.0f;
    float targetTime = 0.0f;
    Engine::Event<> onTime;

    void StartTimer();
    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override { StartTimer(); }
    void Update() override;

private:
    void DrawTarget();
};

} // namespace Brasko::Utility
