/*
 * Lets the cursor pick up a cat, drag it over the floor and drop it on furniture. A press stores
 * the cat in currCat, and while that is set Update casts two rays a frame, one to move the cat and
 * one to find the furniture beneath the cursor. A release hands the cat to that furniture and
 * clears both references. All the rays go through RayCat, which shares _hit between them, so each
 * result must be read before the next cast.
 */
#include "game/Scripts/Core.DuredeHouse/ScreenPicker/PickerHandle.h"

#include "game/Scripts/Core.DuredeHouse/CatFSM/CatBrain.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureBrain.h"
#include "game/Scripts/Core.DuredeHouse/ScreenPicker/IVirtualCursor.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/GroundPlane.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace Tovrin::Core::DuredeHouse::ScreenPicker {

ENGINE_REGISTER(PickerHandle);

void PickerHandle::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("cam", cam);
    r.Field("catMask", catMask);
    r.Field("floorMask", floorMask);
    r.Field("furnitureMask", furnitureMask);
    r.Field("offsetMobile", offsetMobile);
    r.Field("virtualCursor", virtualCursor);
    r.Field("arrow", arrow);
    r.Method("OnMouseDown", &PickerHandle::OnMouseDown);
    r.Method("OnMouseUp", &PickerHandle::OnMouseUp);
}

void PickerHandle::Start() {
    currCat = {};
    currFurniture = {};
    _uiRayResults.clear();
    _hit.reset();
}

// Casts along the camera's forward direction from the cursor's world point plus the offset. It
// returns null early without a cursor or camera, or over the interface, and _hit then still holds
// an older result; callers must test the return value before reading it.
Engine::Transform* PickerHandle::RayCat(Engine::Physics::LayerMask layer, Engine::Vector3 offset) {
    auto* cursor = dynamic_cast<IVirtualCursor*>(virtualCursor.Get());
    if (!cursor || !cam)
        return nullptr;
    const Engine::Vector3 origin = cursor->CursorPosition();
    if (auto* events = Engine::UI::EventSystem::Current()) {
        // The interface test uses the cursor point without the offset, so it is the cursor itself
        // that must be clear of the interface.
        const Engine::Vector3 screen = cam->WorldToScreenPoint(origin);
        _uiRayResults = events->RaycastAll({screen.x, screen.y});
    } else {
        _uiRayResults.clear();
    }
    if (!_uiRayResults.empty())
        return nullptr;
    const Engine::Vector3 from = origin + offset;
    const Engine::Vector3 forward = cam->GetTransform()->Forward();
    _hit.reset();
    if (auto hit = Engine::Physics::Physics2D::GetRayIntersection(from, forward, RayLength, layer);
        hit && hit->collider)
        _hit = PickerHit{hit->collider->GetTransform(), hit->worldPoint, hit->distance};
    // Both distances start from the same point, so the smaller one is the nearer surface: a
    // collider at 12 gives way to a plane at 8. On a tie the collider stays.
    if (auto ground = Engine::Physics::GroundPlane::Raycast(from, forward, RayLength, layer);
        ground && ground->plane && (!_hit || ground->distance < _hit->distance))
        _hit = PickerHit{ground->plane->GetTransform(), ground->point, ground->distance};
    return _hit ? _hit->transform.Get() : nullptr;
}

void PickerHandle::OnMouseDown() {
    Engine::Transform* t = RayCat(catMask, Engine::Vector3::Zero());
    // The search goes up through the parents, so a collider on a child object still finds its cat.
    // A miss leaves currCat empty and Update idle.
    currCat = t ? t->GetGameObject()->GetComponentInParent<CatFSM::CatBrain>() : nullptr;
    if (currCat)
        currCat->GrabCat(true);
}

void PickerHandle::Update() {
    if (!currCat)
        return;
    // If the ray misses the floor or the cursor is over the interface, the cat stays at its last
    // position. This must come before the furniture ray, which overwrites _hit.
    if (RayCat(floorMask, offsetMobile) && _hit)
        currCat->GetTransform()->SetPosition(_hit->worldPoint);
    Engine::Transform* t = RayCat(furnitureMask, Engine::Vector3::Zero());
    Furniture::FurnitureBrain* b =
        t ? t->GetGameObject()->GetComponentInParent<Furniture::FurnitureBrain>() : nullptr;
    // Highlights and the arrow change only when the furniture beneath the cursor does. Moving off
    // a piece gives null here, which clears the old highlight and hides the arrow.
    if (b == currFurniture.Get())
        return;
    if (currFurniture)
        currFurniture->SetHighlight(false);
    if (b)
        b->SetHighlight(true);
    currFurniture = b;
    ShowArrow();
}

void PickerHandle::ShowArrow() {
    if (!arrow)
        return;
    arrow->GetGameObject()->SetActive(static_cast<bool>(currFurniture));
    // The arrow moves only for furniture that has a pivot.
    if (currFurniture && currFurniture->ArrowPivot())
        arrow->SetPosition(currFurniture->ArrowPivot()->Position());
}

void PickerHandle::OnMouseUp() {
    CatFSM::CatBrain* cat = currCat.Get();
    // The cat is let go before the furniture receives it, so OnCatEnter gets a cat that is no
    // longer held.
    if (cat)
        cat->GrabCat(false);
    if (Furniture::FurnitureBrain* furniture = currFurniture.Get()) {
        furniture->SetHighlight(false);
        furniture->OnCatEnter(cat);
    }
    // Clearing currCat is what stops the dragging in Update; clearing currFurniture keeps the next
    // drag from starting with an old target.
    currCat = {};
    currFurniture = {};
    if (arrow)
        arrow->GetGameObject()->SetActive(false);
}

} // namespace Tovrin::Core::DuredeHouse::ScreenPicker
