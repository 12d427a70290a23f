#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/input/CallbackContext.h"
#include "platform/shared/Variable.h"

namespace Tovrin::Core::DuredeHouse::Cam {

class HouseCameraHandler;

/// The player's hold on the house camera: the mouse wheel zooms in and out, and the move keys, the pad's
/// direction buttons or a stick move the rig, both through the camera handler and so within its limits.
/// Nothing happens while the house input is locked.
class HouseCameraInput : public Engine::Behaviour {
public:
    /// Scroll action: a wheel step up zooms in by `zoomStep`, a step down zooms out.
    void OnScroll(Engine::CallbackContext context);
    /// Move action: each press (or a stick pushed past half way) moves the rig by `moveStep` that way.
    void OnMove(Engine::CallbackContext context);

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<HouseCameraHandler> cameraHandler;
    Shared::BoolVariable* isInputLocked = nullptr;
    /// Orthographic size per wheel step.
    float zoomStep = 0.5f;
    /// World units per move (on x, and on z for up and down).
    float moveStep = 1.0f;

private:
    bool Locked() const;
};

} // namespace Tovrin::Core::DuredeHouse::Cam
