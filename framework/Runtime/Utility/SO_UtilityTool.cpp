/*
 * Forwards reflected calls to open an address, quit or load a scene to the engine. It keeps no
 * state of its own, so one asset can serve any number of bindings.
 */
#include "framework/Runtime/Utility/SO_UtilityTool.h"

#include "platform/engine/Application.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Utility {

ENGINE_REGISTER(SO_UtilityTool);

void SO_UtilityTool::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    r.Method("OpenURL", &SO_UtilityTool::OpenURL);
    r.Method("QuitGame", &SO_UtilityTool::QuitGame);
    r.Method("LoadScn", &SO_UtilityTool::LoadScn);
}

void SO_UtilityTool::OpenURL(const std::string& url) const {
    Engine::Application::OpenURL(url);
}

void SO_UtilityTool::QuitGame() const {
    Engine::Application::Quit();
}

// Single mode replaces the scenes already loaded instead of adding to them.
void SO_UtilityTool::LoadScn(int id) const {
    Engine::SceneManager::LoadScene(id, Engine::LoadSceneMode::Single);
}

} // namespace Brasko::Utility
