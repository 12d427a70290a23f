#pragma once

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SerializableDictionary.h"
#include "platform/tween/Tween.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine
namespace Brasko::Data {
class DefaultTweenConfig;
class EasePairTweenConfig;
} // namespace Brasko::Data

namespace Tovrin::Core::DuredeHouse::Cam {

/// The house camera: a start zoom per platform, zooms within limits, and moves of the rig within limits
/// through one reused move tween.
class HouseCameraHandler : public Engine::Behaviour {
public:
    /// None when the clamped zoom is the current one.
    ::Tween::Tween DoZoom(float amount);
    void DoZoomPrev() { DoZoom(prevZoom); }
    void DoZoomDefault() { DoZoom(defaultZoom); }
    /// None when the clamped point is within the tolerance of where the rig is going.
    ::Tween::Tween DoMove(Engine::Vector3 newPos);
    void DoMoveDefault() { DoMove(defaultPos); }
    /// Puts the rig there at once, unclamped.
    void DoForceMove(Engine::Vector3 newPos);
    Engine::Vector3 ClampPos(Engine::Vector3 newPos) const;
    Engine::Vector3 CurrentDestination() const { return currDestination; }

    /// The platform bits the build runs as (the start zoom table is keyed by platform masks); a build
    /// constant, as the game detects no platform at run time.
    static constexpr std::int32_t BuildPlatform = 8;

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::Camera> cam;
    Engine::Vector2 zoomLimit{2.0f, 8.0f};
    const Brasko::Data::EasePairTweenConfig* zoomTweenConfig = nullptr;
    float defaultZoom = 5.0f;
    float prevZoom = 5.0f;
    /// Platform mask -> start zoom; the first entry, in stored order, that overlaps the platform counts.
    Engine::SerializableDictionary<std::int32_t, float> initZoomDict;
    Engine::Ref<Engine::Transform> handle;
    float movementTolerance = 0.1f;
    Engine::Vector2 limitX{-100.0f, 100.0f};
    Engine::Vector2 limitY{-100.0f, 100.0f};
    Engine::Vector2 limitZ{-100.0f, 100.0f};
    const Brasko::Data::DefaultTweenConfig* moveTweenConfig = nullptr;
    Engine::Vector3 defaultPos;
    Engine::Vector3 currDestination;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ::Tween::Tween _zoomTweener;
    ::Tween::Tween _moveTweener;
};

} // namespace Tovrin::Core::DuredeHouse::Cam
