/*
 * Each frame this carries an interface element's position through screen space into the world, so
 * the object with this component stays lined up with that element. Awake looks up the main camera
 * once and Update keeps using it; without a camera or an element the object stays where it is.
 */
#include "game/Scripts/Core.DuredeHouse/HintEnergy/RectTransformTracer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Tovrin::Core::DuredeHouse::HintEnergy {

ENGINE_REGISTER(RectTransformTracer);

void RectTransformTracer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("uiElement", uiElement);
}

void RectTransformTracer::Awake() {
    _cam = Engine::Camera::Main();
}

void RectTransformTracer::Update() {
    if (!_cam || !uiElement)
        return;
    // Stays null for an overlay canvas and for an element under no canvas; otherwise the canvas's
    // own camera does the projection.
    const Engine::Camera* uiCam = nullptr;
    if (auto* canvas = uiElement->GetGameObject()->GetComponentInParent<Engine::UI::Canvas>())
        uiCam = canvas->GetRenderMode() == Engine::UI::RenderMode::ScreenSpaceOverlay ? nullptr
                                                                                      : canvas->WorldCamera();
    const Engine::Vector2 screen =
        Engine::UI::RectTransformUtility::WorldToScreenPoint(uiCam, uiElement->Position());
    // The depth passed here is 0, so the step of 5 along Forward alone sets the distance from the
    // camera.
    const Engine::Vector3 world = _cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    GetTransform()->SetPosition(world + _cam->GetTransform()->Forward() * 5.0f);
}

} // namespace Tovrin::Core::DuredeHouse::HintEnergy
