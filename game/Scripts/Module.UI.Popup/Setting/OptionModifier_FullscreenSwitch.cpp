/*
 * Links the screen toggles to the display: OnPreEnable selects the toggle that matches the present
 * screen state, and OnToggle applies the chosen mode. Nothing is stored here; the state is read
 * back from the screen on the next open.
 */
#include "game/Scripts/Module.UI.Popup/Setting/OptionModifier_FullscreenSwitch.h"

#include "framework/Runtime/Module.UI.Toggle/ToggleBtnGroup.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Screen.h"

namespace Tovrin::Module::UI::Popup::Setting {

ENGINE_REGISTER(OptionModifier_FullscreenSwitch);

void OptionModifier_FullscreenSwitch::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("group", group);
    r.Field("printLog", printLog);
    r.Method("OnToggle", &OptionModifier_FullscreenSwitch::OnToggle);
    r.Method("Log", &OptionModifier_FullscreenSwitch::Log);
}

void OptionModifier_FullscreenSwitch::OnPreEnable() {
    if (auto* g = group.Get())
        g->Initialize(Engine::Screen::FullScreen() ? 0 : 1);
}

void OptionModifier_FullscreenSwitch::OnToggle(int id) {
    // Id 1 stands for the window, but any id other than 0 leads here.
    if (id != 0) {
        Engine::Screen::SetFullScreenMode(Engine::FullScreenMode::MaximizedWindow);
        return;
    }
    const auto modes = Engine::Screen::Resolutions();
    // A display that lists no mode keeps the screen as it is.
    if (modes.empty())
        return;
    // Takes the last mode listed, which is the largest only if the list is in ascending order:
    // from 1280x720 and 1920x1080 it picks 1920x1080.
    Engine::Screen::SetResolution(modes.back().width, modes.back().height,
                                  Engine::FullScreenMode::ExclusiveFullScreen);
}

} // namespace Tovrin::Module::UI::Popup::Setting
