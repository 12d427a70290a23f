#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/RaycastResult.h"

namespace Engine {
class Camera;
class Transform;
} // namespace Engine
namespace Tovrin::Core::DuredeHouse::CatFSM {
class CatBrain;
}
namespace Tovrin::Core::DuredeHouse::Furniture {
class FurnitureBrain;
}

namespace Tovrin::Core::DuredeHouse::ScreenPicker {

class IVirtualCursor;

/// What a picker ray hit last: an upright collider (cats, furniture) or a ground plane (the floor).
struct PickerHit {
    Engine::Ref<Engine::Transform> transform;
    Engine::Vector3 worldPoint;
    float distance = 0.0f;
};

/// Picks cats up with the pointer, drags them over the floor and drops them, onto furniture if one is
/// under the cursor. Its rays meet the upright colliders and the level ground planes alike, so the floor
/// the cats walk on (level, as the walkable floor is) can be aimed at as a cat can.
class PickerHandle : public Engine::Behaviour {
public:
    void OnMouseDown();
    void OnMouseUp();
    /// The transform of the nearest collider or ground plane within `layer` that a ray from the cursor
    /// meets; none over the interface.
    Engine::Transform* RayCat(Engine::Physics::LayerMask layer, Engine::Vector3 offset);
    Engine::Vector3 Offset() const { return offsetMobile; }
    CatFSM::CatBrain* CurrentCat() const { return currCat.Get(); }
    Furniture::FurnitureBrain* CurrentFurniture() const { return currFurniture.Get(); }

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::Camera> cam;
    Engine::Physics::LayerMask catMask;
    Engine::Physics::LayerMask floorMask;
    Engine::Physics::LayerMask furnitureMask;
    Engine::Vector3 offsetMobile;
    /// A component that is an IVirtualCursor.
    Engine::Ref<Engine::Component> virtualCursor;
    Engine::Ref<Engine::Transform> arrow;
    Engine::Ref<CatFSM::CatBrain> currCat;
    Engine::Ref<Furniture::FurnitureBrain> currFurniture;

    /// How far the rays reach.
    static constexpr float RayLength = 100.0f;

protected:
    void Start() override;
    void Update() override;

private:
    void ShowArrow();

    std::vector<Engine::UI::RaycastResult> _uiRayResults;
    std::optional<PickerHit> _hit;
};

} // namespace Tovrin::Core::DuredeHouse::ScreenPicker
