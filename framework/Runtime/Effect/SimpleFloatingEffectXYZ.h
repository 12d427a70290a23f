#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/render/AnimationCurve.h"
#include "platform/ui/RectTransform.h"

namespace Brasko::Effect {

/// Moves its object from where it started by `moveAmount x curve(timer / duration)`, the timer wrapping
/// every 2 x duration. With a rectangle transform it moves the anchored position, else the local one.
class SimpleFloatingEffectXYZ : public Engine::Behaviour {
public:
    void Reflect(Engine::Reflector& r) override;

    Engine::Vector3 moveAmount;
    Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float duration = 1.0f;
    float timer = 0.0f;
    Engine::Vector3 initPos;
    Engine::Vector3 localPos;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::RectTransform> _rt;
};

} // namespace Brasko::Effect
