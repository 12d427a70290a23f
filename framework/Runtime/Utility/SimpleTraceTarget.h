#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Transform;
}

namespace Brasko::Utility {

/// Follows a target's world position plus `pivot`, axis by axis: a locked axis stays, the others may be
/// clamped between `min` and `max`.
class SimpleTraceTarget : public Engine::Behaviour {
public:
    enum class UpdateMode : int { EachFrame = 0, LateInFrame = 1, PhysicsStep = 2 };

    Engine::Ref<Engine::Transform> target;
    UpdateMode mode = UpdateMode::EachFrame;
    Engine::Vector3 pivot{0, 0, 0};
    bool lockX = false;
    bool lockY = false;
    bool lockZ = false;
    bool useMinMax = false;
    Engine::Vector3 min{0, 0, 0};
    Engine::Vector3 max{0, 0, 0};

    void SetMinMax(Engine::Vector3 newMin, Engine::Vector3 newMax);
    void Trace();
    void Reflect(Engine::Reflector& r) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
};

} // namespace Brasko::Utility
