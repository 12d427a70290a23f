#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"

namespace Brasko::Effect {

/// A drifting object: it moves from `startPos` towards `endPos` at a speed drawn once from
/// `speedRange`, and jumps back to `startPos` when it gets there. With `useLocalPos` it moves its local
/// position, and its end is `endPos` plus its world position when it started.
class SimpleFlowEffect : public Engine::Behaviour {
public:
    void Reflect(Engine::Reflector& r) override;

    bool useLocalPos = false;
    Engine::Vector3 startPos;
    Engine::Vector3 endPos;
    Engine::Vector2 speedRange{0.1f, 1.0f};
    float speed = 0.0f;
    Engine::Vector3 vector;
    Engine::Vector3 endWorldPos;

protected:
    void Start() override;
    void Update() override;
};

} // namespace Brasko::Effect
