/*
 * Writes a scheme name into a shared text variable: touch on each enabling, then the names the
 * player input reports. The first report is dropped when the variable already holds text.
 */
#include "game/Scripts/Module.Input/ControlSchemeHandler.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Input {

ENGINE_REGISTER(ControlSchemeHandler);

void ControlSchemeHandler::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("currentControlScheme", currentControlScheme);
    r.Method("OnControlsChanged", &ControlSchemeHandler::OnControlsChanged);
}

// isInitialized_ is left as it is, so after a later enabling the next report is written, not
// skipped.
void ControlSchemeHandler::OnEnable() {
    if (currentControlScheme)
        currentControlScheme->SetValue(Touch);
}

void ControlSchemeHandler::OnControlsChanged(const std::string& scheme) {
    // With "touch" written by OnEnable, a first report of "gamepad" leaves "touch" in place; a
    // second one replaces it.
    if (!isInitialized_) {
        isInitialized_ = true;
        // The first notification is the player input announcing its start: keep what is there.
        if (currentControlScheme && !currentControlScheme->Value().empty())
            return;
    }
    UpdateScheme(scheme);
}

void ControlSchemeHandler::UpdateScheme(const std::string& scheme) {
    if (currentControlScheme)
        currentControlScheme->SetValue(scheme);
}

} // namespace Tovrin::Module::Input
