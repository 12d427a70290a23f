/*
 * On enabling, writes one scale into the shared float variable, looked up in the reflected table
 * by the platform.
 */
#include "game/Scripts/Module.Platform/Utility/ChangeCanvasScaleByPlatform.h"

#include "game/Scripts/Module.Platform/Extension/SerializedDictionaryPlatformExtension.h"
#include "game/Scripts/Module.Platform/PlatformSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Platform::Utility {

ENGINE_REGISTER(ChangeCanvasScaleByPlatform);

void ChangeCanvasScaleByPlatform::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("interfaceScale", interfaceScale);
    r.Field("scaleDict", scaleDict);
}

void ChangeCanvasScaleByPlatform::OnEnable() {
    if (!interfaceScale)
        return;
    // Without a platform singleton the build's platform still holds: it is a constant.
    UI::Popup::Data::PlatformFlag platform = PlatformSingleton::BuildPlatform;
    // PlatformCheck rather than CurrPlatform, because it sets the platform itself and so does not
    // depend on Init having run first.
    if (auto* singleton = PlatformSingleton::Instance().Get())
        platform = singleton->PlatformCheck();
    // The 1.0f is the fallback, so an empty table still writes a scale.
    interfaceScale->SetValue(
        Extension::SerializedDictionaryPlatformExtension::GetLastFlagOrDefault(scaleDict, platform, 1.0f));
}

} // namespace Tovrin::Module::Platform::Utility
