#pragma once

#include "game/Scripts/Core.DuredeHouse/Furniture/IHeartSpawner.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"

namespace Engine {
class Camera;
}
namespace Engine::UI {
class Canvas;
}
namespace Brasko::Utility::Pooling {
class SimplePool_RectTransform;
}

namespace Tovrin::Core::DuredeHouse::HintEnergy {

/// Spawns the pooled hearts that fly to the hint-energy bar. A gain while every heart is in flight moves
/// the first heart and adds nothing: the pool is sized in scene data above any one reward.
class HintEnergyHandler : public Engine::Behaviour, public Furniture::IHeartSpawner {
public:
    Engine::Ref<Engine::Camera> cam;
    Engine::Ref<Engine::UI::Canvas> canvas;
    Engine::Ref<Brasko::Utility::Pooling::SimplePool_RectTransform> pool;

    /// The handler that woke last, none once it is destroyed.
    static HintEnergyHandler* Instance() { return instance_.Get(); }

    void OnGainWorldPos(Engine::Vector3 pos) override;
    void OnGainCanvasPos(Engine::Vector2 pos);
    void OnGainAbsPos(Engine::Vector3 pos);

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;

private:
    Engine::GameObject* NextHeart() const;

    static inline Engine::Ref<HintEnergyHandler> instance_;
};

} // namespace Tovrin::Core::DuredeHouse::HintEnergy
