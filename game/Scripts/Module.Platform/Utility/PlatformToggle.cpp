/*
 * On each enable, sets the target active or inactive by whether its mask overlaps the singleton's
 * stored platform. Without a singleton or a target it changes nothing.
 */
#include "game/Scripts/Module.Platform/Utility/PlatformToggle.h"

#include "game/Scripts/Module.Platform/PlatformSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Platform::Utility {

ENGINE_REGISTER(PlatformToggle);

void PlatformToggle::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("platformFlag", platformFlag);
    r.Field("target", target);
}

void PlatformToggle::OnEnable() {
    auto* singleton = PlatformSingleton::Instance().Get();
    auto* object = target.Get();
    if (!singleton || !object)
        return;
    // CurrPlatform only reads the stored value, so Init or PlatformCheck must have run before
    // this.
    object->SetActive(UI::Popup::Data::Overlaps(platformFlag, singleton->CurrPlatform()));
}

} // namespace Tovrin::Module::Platform::Utility
