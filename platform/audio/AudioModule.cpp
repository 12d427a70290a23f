// The sound output: the sound device in a window; headless and for screenshots, the silent output on the
// frame clock. It follows the display's choice, so it starts after it.
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Modules.h"

namespace Engine {
namespace {

ModuleStart StartAudio(ModuleContext&) {
    // Without a sound device the silent output stays; the game runs on without sound.
    if (!Application::IsHeadless())
        AudioSystem::UseDevice();
    return ModuleStart::Started([] { AudioSystem::Shutdown(); });
}

[[maybe_unused]] const bool Registered = Modules::Register({"audio", 400, StartAudio});

} // namespace
} // namespace Engine
