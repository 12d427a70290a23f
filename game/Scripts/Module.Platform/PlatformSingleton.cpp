/*
 * Both Init and PlatformCheck copy the BuildPlatform constant into the stored platform, so either
 * call overwrites a value set earlier through SetCurrPlatform.
 */
#include "game/Scripts/Module.Platform/PlatformSingleton.h"

#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Platform {

ENGINE_REGISTER(PlatformSingleton);

namespace {
const bool reset = PlatformSingleton::ResetAtStartup();
}

void PlatformSingleton::Init() {
    currPlatform_ = BuildPlatform;
}

UI::Popup::Data::PlatformFlag PlatformSingleton::PlatformCheck() {
    currPlatform_ = BuildPlatform;
    return currPlatform_;
}

} // namespace Tovrin::Module::Platform
