#pragma once

#include "framework/Runtime/Data/ShakeTweenConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace Brasko::Effect {

/// Shakes a target transform's position with a shake preset; the preset's delay and ease are not used.
class SimpleShakeEffect : public Engine::Behaviour {
public:
    /// The shake, returned and not kept (a dead handle without a target).
    ::Tween::Tween DoShake();

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::Transform> target;
    const Data::ShakeTweenConfig* tweenConfig = nullptr;
};

} // namespace Brasko::Effect
