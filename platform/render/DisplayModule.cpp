// The display: a window, the software renderer for --screenshot, or nothing with --headless. The
// modules after it read its choice from Application::IsHeadless().
#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/Modules.h"
#include "platform/render/Display.h"

namespace Engine {
namespace {

constexpr float ScreenshotStep = 1.0f / 60.0f;

void DeclareDisplayOptions() {
    CommandLine::DeclareFlag("headless");
    Display::DeclareOptions();
}

ModuleStart StartDisplay(ModuleContext& context) {
    std::shared_ptr<Display> display = Display::FromCommandLine(CommandLine::Has("headless"));
    if (!display)
        return ModuleStart::BadOptions(); // FromCommandLine has logged why
    Application::SetHeadless(display->IsHeadless());
    // A screenshot renders the frame at the asked time once the first scene is there, and ends the run.
    // The hook never outlives the display: a session drops its hooks before it stops its modules.
    if (display->GetMode() == Display::Mode::Screenshot)
        context.AfterFirstScene([shown = display.get()](World& world) -> std::optional<int> {
            return shown->TakeScreenshot(world, ScreenshotStep) ? 0 : 1;
        });
    // Only a run with a window hands web addresses to the desktop; headless and screenshot runs log them.
    if (display->GetMode() == Display::Mode::Window)
        Application::SetUrlOpener(&Application::OpenWithXdgOpen);
    return ModuleStart::Started([display]() mutable {
        Application::SetUrlOpener({});
        display.reset();
    });
}

[[maybe_unused]] const bool Registered =
    Modules::Register({"display", 300, StartDisplay, DeclareDisplayOptions});

} // namespace
} // namespace Engine
