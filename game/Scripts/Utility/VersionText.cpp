/*
 * On every enable, reads the application's version and writes it, prefixed with "p", to the
 * object's Label, if it has one.
 */
#include "game/Scripts/Utility/VersionText.h"

#include "platform/engine/Application.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Label.h"

namespace Tovrin::Utility {

ENGINE_REGISTER(VersionText);

void VersionText::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("version", version);
    r.Field("devStr", devStr);
}

void VersionText::OnEnable() {
    // Both reflected strings are overwritten here, so values loaded from content do not last.
    devStr = "p";
    version = Engine::Application::Version();
    _target = Engine::Ref<Engine::UI::Label>(GetComponent<Engine::UI::Label>());
    if (auto* label = _target.Get())
        label->SetText(devStr + version);
}

} // namespace Tovrin::Utility
