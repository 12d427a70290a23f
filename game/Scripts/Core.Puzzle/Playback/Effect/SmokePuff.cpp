/*
 * Drives one smoke animation from a single timer: OnEnable restarts the timer and notes the
 * starting height, Update advances it, and Apply turns it into scale, height and alpha.
 */
#include "game/Scripts/Core.Puzzle/Playback/Effect/SmokePuff.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::Effect {

ENGINE_REGISTER(SmokePuff);

void SmokePuff::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("sprite", sprite);
    r.Field("duration", duration);
    r.Field("rise", rise);
}

void SmokePuff::OnEnable() {
    elapsed_ = 0.0f;
    // The rise is measured from here, so the object must be in place before it is activated.
    baseY_ = GetTransform()->LocalPosition().y;
    Apply();
}

void SmokePuff::Update() {
    elapsed_ += Engine::Time::DeltaTime();
    if (elapsed_ >= duration) {
        GetGameObject()->SetActive(false);
        return;
    }
    Apply();
}

void SmokePuff::Apply() {
    // A duration of 0 counts as finished. At 0.1 of 0.4 s, t is 0.25: scale 0.625, alpha 0.75.
    const float t = duration > 0.0f ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
    const float scale = 0.5f + 0.5f * t;
    GetTransform()->SetLocalScale({scale, scale, 1.0f});
    auto p = GetTransform()->LocalPosition();
    GetTransform()->SetLocalPosition({p.x, baseY_ + rise * t, p.z});
    if (auto* s = sprite.Get()) {
        auto c = s->GetColor();
        c.a = 1.0f - t;
        s->SetColor(c);
    }
}

} // namespace Tovrin::Core::Puzzle::Playback::Effect
