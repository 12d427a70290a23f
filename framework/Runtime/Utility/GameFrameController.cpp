/*
 * Passes the configured frame rate to the application once, in Awake, so later changes to the
 * field have no effect on their own.
 */
#include "framework/Runtime/Utility/GameFrameController.h"

#include "platform/engine/Application.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Utility {

ENGINE_REGISTER(GameFrameController);

void GameFrameController::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("targetFrameRate", targetFrameRate);
}

void GameFrameController::Awake() {
    Engine::Application::SetTargetFrameRate(targetFrameRate);
}

} // namespace Brasko::Utility
