/*
 * Turns the virtual cursor's press and release into pointer events for the interface, at the
 * cursor's projected screen position. Whether to relay is decided at the press; pressed_ carries
 * that decision to the release.
 */
#include "game/Scripts/Module.Input/Utility/VirtualCursorPointer.h"

#include "game/Scripts/Module.Input/InputHandler_VirtualCursor.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace Tovrin::Module::Input::Utility {

ENGINE_REGISTER(VirtualCursorPointer);

void VirtualCursorPointer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("cursor", cursor);
    r.Field("cam", cam);
    r.Field("currControlScheme", currControlScheme);
    r.Method("OnMouseDown", &VirtualCursorPointer::OnMouseDown);
    r.Method("OnMouseUp", &VirtualCursorPointer::OnMouseUp);
}

// Also serves as the null check for OnMouseDown, which uses cursor and cam without testing them
// itself.
bool VirtualCursorPointer::Relays() const {
    if (!currControlScheme || !cursor || !cam)
        return false;
    const std::string& scheme = currControlScheme->Value();
    return scheme == "gamepad" || scheme == "switch";
}

void VirtualCursorPointer::OnMouseDown() {
    auto* system = Engine::UI::EventSystem::Current();
    if (!system || !Relays() || system->CurrentSelectedGameObject())
        return;
    const Engine::Vector3 at = cam->WorldToScreenPoint(cursor->CursorPosition());
    // The move comes first so that the event system has the pointer at this place before the press
    // lands.
    system->PointerMove({at.x, at.y});
    system->PointerDown({at.x, at.y});
    pressed_ = true;
}

void VirtualCursorPointer::OnMouseUp() {
    // A release always follows its press, whatever changed in between, so that nothing stays pressed.
    auto* system = Engine::UI::EventSystem::Current();
    // The scheme is not asked again: a press relayed under "gamepad" is released even if the
    // scheme is now "touch", while a press that was not relayed sends no release.
    if (!pressed_ || !system || !cursor || !cam)
        return;
    pressed_ = false;
    // The position is taken anew, so a cursor moved since the press releases at its new place.
    const Engine::Vector3 at = cam->WorldToScreenPoint(cursor->CursorPosition());
    system->PointerUp({at.x, at.y});
}

} // namespace Tovrin::Module::Input::Utility
