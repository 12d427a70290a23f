/*
 * Picks where frames go from the command line and installs the matching graphics backend: a
 * software one for a screenshot, a null one when headless, otherwise a window. Invalid options or
 * a backend that cannot be created are logged and give no Display. In window mode the screen
 * controls and window events are also tied to the window, and the destructor unties them.
 * TakeScreenshot steps the world to the requested time and saves the captured frame.
 */
#include "platform/render/Display.h"

#include <SDL.h>

#include <cmath>
#include <optional>

#include "platform/engine/CommandLine.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/render/Graphics.h"
#include "platform/render/NullBackend.h"
#include "platform/render/Screen.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/Texture2D.h"
#include "platform/render/WindowBackend.h"
#include "platform/render/WindowEvents.h"

namespace Engine {
namespace {

constexpr int DefaultWidth = 1280;
constexpr int DefaultHeight = 720;
constexpr CommandLine::NumberRule SizeRule{16, 8192, "pixels", CommandLine::NumberKind::Whole};
// As the program's --seconds: far beyond any real run, and a frame count that fits a long.
constexpr CommandLine::NumberRule ScreenshotTimeRule{0, 1e7, "seconds", CommandLine::NumberKind::Fractional};

// The size from --<name>, else the fallback; nullopt (logged) when malformed.
std::optional<int> ReadSize(const char* name, int fallback) {
    std::optional<double> value;
    if (!CommandLine::ReadNumber(name, SizeRule, value))
        return std::nullopt;
    return value ? static_cast<int>(*value) : fallback;
}

} // namespace

void Display::DeclareOptions() {
    CommandLine::DeclareFlag("fullscreen");
}

std::unique_ptr<Display> Display::FromCommandLine(bool headless) {
    // Both sizes are read before either is tested, so two malformed options are both reported in
    // one run.
    auto width = ReadSize("width", DefaultWidth);
    auto height = ReadSize("height", DefaultHeight);
    if (!width || !height)
        return nullptr;
    std::unique_ptr<Display> display;
    // Tested before `headless`, so a run given both still draws and saves its picture.
    if (auto file = CommandLine::Get("screenshot")) {
        if (file->empty()) {
            Log::Error("--screenshot needs a file name");
            return nullptr;
        }
        std::optional<double> at;
        if (!CommandLine::ReadNumber("at", ScreenshotTimeRule, at))
            return nullptr;
        std::string error;
        auto backend = SoftwareBackend::Create(*width, *height, &error);
        if (!backend) {
            Log::Error(error);
            return nullptr;
        }
        Graphics::SetBackend(std::move(backend));
        display.reset(new Display());
        display->mode_ = Mode::Screenshot;
        display->screenshotFile_ = *file;
        // Without --at the time is 0, which TakeScreenshot turns into the first frame.
        display->screenshotAt_ = at.value_or(0.0);
        return display;
    }
    if (headless) {
        Graphics::SetBackend(std::make_unique<NullBackend>(Vector2Int{*width, *height}));
        display.reset(new Display());
        display->mode_ = Mode::Headless;
        return display;
    }
    std::string error;
    auto window = WindowBackend::Create("Tovrin", *width, *height, &error);
    if (!window) {
        Log::Error(error + " (use --headless or --screenshot without a display)");
        return nullptr;
    }
    display.reset(new Display());
    display->mode_ = Mode::Window;
    // Graphics takes over the window below, so window_ and `w` only refer to it. `w` has to be
    // read before the move, which leaves `window` empty.
    display->window_ = window.get();
    WindowBackend* w = window.get();
    Graphics::SetBackend(std::move(window));
    // These callbacks hold the bare pointer, so they may stay installed only as long as the
    // backend does.
    Screen::SetWindowControl(Screen::WindowControl{
        [w](FullScreenMode m) { w->SetFullScreenMode(m); }, [w](int x, int y) { w->SetWindowSize(x, y); },
        [w] { return w->DisplayResolutions(); }, [w] { return w->DesktopResolution(); }});
    WindowEvents::Attach(w);
    if (CommandLine::Has("fullscreen"))
        w->SetFullScreen(true);
    return display;
}

// The order matters: events and screen controls let go of the window first, then the backend is
// dropped, and only then is SDL's video subsystem shut down. The other modes skip the window
// steps, having set none of them up.
Display::~Display() {
    if (mode_ == Mode::Window) {
        WindowEvents::Attach(nullptr);
        Screen::SetWindowControl(std::nullopt);
    }
    Graphics::SetBackend(nullptr);
    if (mode_ == Mode::Window)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Runs the frames back to back without waiting for real time; `step` must be above 0. With a step
// of 0.25, a time of 1 takes 4 frames and 1.1 takes 5. The small amount subtracted before rounding
// up keeps a quotient just over a whole number, such as 4.0000001, from costing an extra frame.
bool Display::TakeScreenshot(World& world, float step) {
    // The frame at time t is the first whose end reaches t; at 0 that is the first frame.
    long frames = std::max(1L, static_cast<long>(std::ceil(screenshotAt_ / step - 1e-6)));
    for (long i = 0; i < frames; ++i)
        world.Step(step);
    // Captured after the last step, so the picture shows the world as that frame left it.
    auto frame = Graphics::Capture();
    if (!frame) {
        Log::Error("no frame was drawn for the screenshot");
        return false;
    }
    if (!frame->SavePng(screenshotFile_))
        return false;
    Log::Info("screenshot written: " + screenshotFile_);
    return true;
}

} // namespace Engine
