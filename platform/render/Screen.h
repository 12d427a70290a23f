#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2Int.h"

namespace Engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4,
                               AutoRotation = 5 };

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
    static bool FullScreen() { return State().fullScreen; }
    /// Asks the window for full screen or windowed mode; without a window only the flag changes.
    static void SetFullScreen(bool fullScreen);
    /// Asks the window for a size (and mode); without a window the screen takes the size at once.
    static void SetResolution(int width, int height, bool fullScreen);
    /// The display's resolutions, smallest first; the current size alone when no window reports them.
    static std::vector<Vector2Int> Resolutions();

    /// What a window offers the screen; installed by the window, removed when it closes.
    struct WindowControl {
        std::function<void(bool)> setFullScreen;
        std::function<void(int, int)> setSize;
        std::function<std::vector<Vector2Int>()> resolutions;
    };
    static void SetWindowControl(std::optional<WindowControl> control);

    // Fed by the window and by tests.
    static void SetSize(Vector2Int size) { State().size = size; }
    static void SetFullScreenFlag(bool fullScreen) { State().fullScreen = fullScreen; }
    static void SetSafeAreaOverride(std::optional<Rect> area) { State().safeArea = area; }
    static void SetOrientationOverride(std::optional<ScreenOrientation> o) { State().orientation = o; }
    /// Back to a 1280 x 720 windowed screen without overrides.
    static void Reset();

private:
    struct Values {
        Vector2Int size{1280, 720};
        bool fullScreen = false;
        std::optional<Rect> safeArea;
        std::optional<ScreenOrientation> orientation;
        std::optional<WindowControl> window;
    };
    static Values& State() {
        static Values values;
        return values;
    }
};

} // namespace Engine
