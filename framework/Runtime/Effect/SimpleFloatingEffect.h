#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/render/AnimationCurve.h"
#include "platform/ui/RectTransform.h"

namespace Brasko::Effect {

/// Bobs its object on the vertical axis: the height is `curve(offset + timer / duration) x height`,
/// set absolutely (not added to the authored height), with the timer wrapping every 2 x duration.
/// With a rectangle transform it moves the anchored position, else the local position.
class SimpleFloatingEffect : public Engine::Behaviour {
public:
    void Reflect(Engine::Reflector& r) override;

    float height = 1.0f;
    float duration = 1.0f;
    float offset = 0.0f;
    /// Up and back down over the two halves of a period.
    Engine::AnimationCurve curve{{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}};
    float timer = 0.0f;
    Engine::Vector3 localPos;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void WritePosition();

    Engine::Ref<Engine::UI::RectTransform> _rt;
};

} // namespace Brasko::Effect
