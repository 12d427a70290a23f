#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector3.h"
#include "platform/engine/Ref.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit2D.h"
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

/// Picks cats up with the pointer, drags them over the floor and drops them, onto furniture if one is
/// under the cursor.
class PickerHandle : public Engine::Behaviour {
public:
    void OnMouseDown();
    void OnMouseUp();
    /// The transform of the collider a ray from the cursor hits within `layer`; none over the interface.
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
    std::optional<Engine::Physics::RaycastHit2D> _hit;
};

} // namespace Tovrin::Core::DuredeHouse::ScreenPicker
