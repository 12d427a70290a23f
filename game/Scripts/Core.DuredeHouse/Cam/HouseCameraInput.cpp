/*
 * Turns input callbacks into requests to the camera handler. Both callbacks act on the performed
 * phase only and pass through Locked first; the handler then clamps and animates, so no camera
 * state is kept here.
 */
#include "game/Scripts/Core.DuredeHouse/Cam/HouseCameraInput.h"

#include <cmath>

#include "game/Scripts/Core.DuredeHouse/Cam/HouseCameraHandler.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/shared/Variable.h"

namespace Tovrin::Core::DuredeHouse::Cam {

ENGINE_REGISTER(HouseCameraInput);

void HouseCameraInput::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("cameraHandler", cameraHandler);
    r.Field("isInputLocked", isInputLocked);
    r.Field("zoomStep", zoomStep);
    r.Field("moveStep", moveStep);
    r.Method("OnScroll", &HouseCameraInput::OnScroll);
    r.Method("OnMove", &HouseCameraInput::OnMove);
}

// Also true without a handler, so callers may use `cameraHandler` once this returns false. A
// missing lock variable counts as unlocked.
bool HouseCameraInput::Locked() const {
    return !IsActiveAndEnabled() || !cameraHandler || (isInputLocked && isInputLocked->Value());
}

void HouseCameraInput::OnScroll(Engine::CallbackContext context) {
    if (!context.IsPerformed() || Locked() || !cameraHandler->cam)
        return;
    const float wheel = context.ReadValue<Engine::Vector2>().y;
    if (wheel == 0.0f)
        return;
    // Zooming in makes the orthographic size smaller; the handler clamps to its limits.
    const float size = cameraHandler->cam->OrthographicSize();
    // Only the wheel's sign counts: at size 5 with a step of 0.5, any turn up asks for 4.5 and any
    // turn down for 5.5.
    cameraHandler->DoZoom(size - (wheel > 0.0f ? zoomStep : -zoomStep));
}

void HouseCameraInput::OnMove(Engine::CallbackContext context) {
    if (!context.IsPerformed() || Locked())
        return;
    const Engine::Vector2 v = context.ReadValue<Engine::Vector2>();
    // A stick resting near the middle is no request.
    const float x = std::abs(v.x) >= 0.5f ? (v.x > 0.0f ? 1.0f : -1.0f) : 0.0f;
    // Each axis becomes -1, 0 or 1: (0.7, -0.3) gives (1, 0), while (0.7, 0.6) gives a diagonal
    // (1, 1).
    const float y = std::abs(v.y) >= 0.5f ? (v.y > 0.0f ? 1.0f : -1.0f) : 0.0f;
    if (x == 0.0f && y == 0.0f)
        return;
    // Counting from the destination lets quick presses add up: two presses right from x 0 lead to
    // x 2 even if the rig is still on its way to 1.
    const Engine::Vector3 to = cameraHandler->CurrentDestination() + Engine::Vector3{x, 0.0f, y} * moveStep;
    cameraHandler->DoMove(to);
}

} // namespace Tovrin::Core::DuredeHouse::Cam
