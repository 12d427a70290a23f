#pragma once

#include "platform/engine/Behaviour.h"

namespace Brasko::Utility {

/// Counts frame time up to `endTime` and then reports ready.
class SimpleTimer : public Engine::Behaviour {
public:
    bool readyOnStart = true;
    float endTime = 1.0f;
    float currTime = 0.0f;

    bool IsReady() const { return isReady_; }
    void SetIsReady(bool ready) { isReady_ = ready; }
    void Restart();
    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool isReady_ = false;
};

} // namespace Brasko::Utility
