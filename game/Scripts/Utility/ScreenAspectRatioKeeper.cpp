/*
 * Holds a desktop window's height within a range derived from its width. Start turns the two
 * shapes into height / width limits and records the current size; LateUpdate then calls Check at
 * intervals, and Check resizes the window when its size differs from the recorded one.
 */
#include "game/Scripts/Utility/ScreenAspectRatioKeeper.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/TypeRegistry.h"
#include "platform/render/Screen.h"

namespace Tovrin::Utility {

ENGINE_REGISTER(ScreenAspectRatioKeeper);

namespace {
const bool reset = ScreenAspectRatioKeeper::ResetAtStartup();
}

void ScreenAspectRatioKeeper::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("minRatio", minRatio);
    r.Field("maxRatio", maxRatio);
    r.Field("updateAspectDelay", updateAspectDelay);
}

void ScreenAspectRatioKeeper::Start() {
    // The division is height by width, so the widest shape gives the lower bound: 9/21 = 0.43 up
    // to 4/5 = 0.8. std::clamp in Check needs them in this order.
    yRatioRange = {maxRatio.y / maxRatio.x, minRatio.y / minRatio.x};
    prevW = Engine::Screen::Width();
    prevH = Engine::Screen::Height();
    frameCounter = 0;
    Check();
}

void ScreenAspectRatioKeeper::LateUpdate() {
    ++frameCounter;
    if (frameCounter >= updateAspectDelay) {
        Check();
        frameCounter -= updateAspectDelay;
    }
}

void ScreenAspectRatioKeeper::Check() {
    if (Engine::Screen::GetFullScreenMode() != Engine::FullScreenMode::Windowed)
        return;
    const int width = Engine::Screen::Width();
    const int height = Engine::Screen::Height();
    if ((width == prevW && height == prevH) || width <= 0)
        return;
    // A 2100 x 600 window has ratio 0.286, which is raised to 0.429 and gives a height of 900.
    const float ratio =
        std::clamp(static_cast<float>(height) / static_cast<float>(width), yRatioRange.x, yRatioRange.y);
    // Ties go to the even integer (the default rounding mode).
    const int newHeight = static_cast<int>(std::nearbyint(ratio * static_cast<float>(width)));
    Engine::Screen::SetResolution(width, newHeight, Engine::FullScreenMode::Windowed);
    // The requested size is recorded, so this resize does not count as a new change.
    prevW = width;
    prevH = newHeight;
}

} // namespace Tovrin::Utility
