#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/shared/Variable.h"

namespace Engine {
class Camera;
}

namespace Tovrin::Module::Input {
class InputHandler_VirtualCursor;
}

namespace Tovrin::Module::Input::Utility {

/// Lets a pad's cursor press the interface the way a mouse would: bound to the cursor's press and release,
/// it hands them to the event system at the cursor's place on screen. Only for pads (a mouse or a finger
/// reaches the interface by itself) and only while nothing is selected (a selection takes the pad's submit).
class VirtualCursorPointer : public Engine::Behaviour {
public:
    Engine::Ref<InputHandler_VirtualCursor> cursor;
    Engine::Ref<Engine::Camera> cam;
    Shared::StringVariable* currControlScheme = nullptr;

    void OnMouseDown();
    void OnMouseUp();

    void Reflect(Engine::Reflector& r) override;

private:
    bool Relays() const;
    bool pressed_ = false;
};

} // namespace Tovrin::Module::Input::Utility
