#pragma once

#include <memory>
#include <string>

namespace Engine {

class World;
class WindowBackend;

/// How the program shows its frames, chosen from the command line:
/// - a resizable window (default 1280 x 720; --width, --height, --fullscreen);
/// - `--screenshot FILE --at SECONDS`: the software renderer draws, no display needed, and the frame at
///   that simulated time is written as a PNG;
/// - `--headless`: the null backend, nothing drawn.
class Display {
public:
    enum class Mode { Window, Screenshot, Headless };

    /// Declares the value-less options; call before the command line is parsed.
    static void DeclareOptions();
    /// Opens what the command line asks for; null (logged) when it cannot, or an option is malformed.
    static std::unique_ptr<Display> FromCommandLine(bool headless);
    ~Display();

    Mode GetMode() const { return mode_; }
    bool IsHeadless() const { return mode_ != Mode::Window; }
    /// Steps `world` in frames of `step` seconds until `--at` seconds have passed and writes the last
    /// frame to the screenshot file; false (logged) when the file cannot be written.
    bool TakeScreenshot(World& world, float step);

private:
    Display() = default;
    static std::unique_ptr<Display> OpenWindow();
    Mode mode_ = Mode::Headless;
    std::string screenshotFile_;
    double screenshotAt_ = 0.0;
    WindowBackend* window_ = nullptr;
};

} // namespace Engine
