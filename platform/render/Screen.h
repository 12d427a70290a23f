#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2Int.h"

namespace Engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

/// How the window covers the display.
enum class FullScreenMode {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3
};

/// One display mode.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

/// The screen as the game sees it: pixel size, safe area, orientation, full-screen mode and the display's
/// resolutions. The window (or a test) feeds the values; game code only reads them and asks for changes.
class Screen {
public:
    static int Width() { return State().size.x; }
    static int Height() { return State().size.y; }
    static Vector2Int Size() { return State().size; }
    /// The part of the screen free of notches and rounded corners (pixels, origin bottom left); the whole
    /// screen unless a device or a test says otherwise.
    static Rect SafeArea();
    /// Landscape when wider than high, else portrait, unless a test fixed one.
    static ScreenOrientation Orientation();
    /// True in either full-screen mode.
    static bool FullScreen();
    static FullScreenMode GetFullScreenMode() { return State().mode; }
    /// Asks the window for full screen (as a full-screen window) or windowed mode.
    static void SetFullScreen(bool fullScreen);
    static void SetFullScreenMode(FullScreenMode mode);
    /// Asks the window for a size and mode; without a window the screen takes them at once.
    static void SetResolution(int width, int height, FullScreenMode mode);
    static void SetResolution(int width, int height, bool fullScreen);
    /// The display's modes, smallest first (by width, then height, then refresh rate); the current size
    /// alone when no window reports them.
    static std::vector<Resolution> Resolutions();
    /// The display's own current mode (the desktop's while windowed); the screen size without a window.
    static Resolution CurrentResolution();

    /// What a window offers the screen; installed by the window, removed when it closes.
    struct WindowControl {
        std::function<void(FullScreenMode)> setMode;
        std::function<void(int, int)> setSize;
        std::function<std::vector<Resolution>()> resolutions;
        std::function<Resolution()> currentResolution;
    };
    static void SetWindowControl(std::optional<WindowControl> control);

    // Fed by the window and by tests.
    static void SetSize(Vector2Int size) { State().size = size; }
    static void SetModeFlag(FullScreenMode mode) { State().mode = mode; }
    static void SetSafeAreaOverride(std::optional<Rect> area) { State().safeArea = area; }
    static void SetOrientationOverride(std::optional<ScreenOrientation> o) { State().orientation = o; }
    /// A display's list of modes for tests; it wins over the window's.
    static void SetResolutionsOverride(std::optional<std::vector<Resolution>> list) {
        State().resolutions = list;
    }
    /// Back to a 1280 x 720 windowed screen without overrides (the window control stays).
    static void Reset();

private:
    struct Values {
        Vector2Int size{1280, 720};
        FullScreenMode mode = FullScreenMode::Windowed;
        std::optional<Rect> safeArea;
        std::optional<ScreenOrientation> orientation;
        std::optional<std::vector<Resolution>> resolutions;
        std::optional<WindowControl> window;
    };
    static Values& State() {
        static Values values;
        return values;
    }
};

} // namespace Engine
