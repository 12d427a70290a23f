#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace Tovrin::Core::Puzzle::Playback::Effect {

/// A pooled puff of smoke: each time its object is activated it grows, rises and fades, then deactivates
/// its object so that the pool can hand it out again.
class SmokePuff : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SpriteRenderer> sprite;
    float duration = 0.4f;
    float rise = 0.25f;

    float Elapsed() const { return elapsed_; }

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    float elapsed_ = 0.0f;
    float baseY_ = 0.0f;
};

} // namespace Tovrin::Core::Puzzle::Playback::Effect
