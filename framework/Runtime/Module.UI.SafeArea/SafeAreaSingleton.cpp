/*
 * Polls the screen and turns its usable rectangle into anchors between listeners and the device.
 * OnEnable and Update both go through Refresh, which builds the rectangle with GetSafeArea,
 * compares it with the last one and passes a changed one to ApplySafeArea. That method stores the
 * anchors and raises the event. Margins set by name therefore need no notification of their own:
 * they alter the rectangle found at the next refresh.
 */
#include "framework/Runtime/Module.UI.SafeArea/SafeAreaSingleton.h"

#include <cmath>
#include <fmt/format.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Canvas.h"

namespace Brasko::Module::UI::SafeArea {

ENGINE_REGISTER(SafeAreaSingleton);

namespace {
[[maybe_unused]] const bool ResetRegistered = Engine::RegisterStartupHook([] { SafeAreaSingleton::Init(); });
}

void SafeAreaSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("customAreas", customAreas);
    r.Field("refCanvas", refCanvas);
    r.Field("safeAreaOption", safeAreaOption);
    r.Field("customAreaOption", customAreaOption);
    r.Field("showLog", showLog);
    r.Field("onSafeAreaUpdated", onSafeAreaUpdated);
}

void SafeAreaSingleton::SetCustomArea(const std::string& key,
                                      std::optional<Architecture::CustomSafeArea> customValue) {
    if (customValue)
        customAreas.Set(key, *customValue);
    else
        customAreas.Remove(key);
}

Engine::Rect SafeAreaSingleton::GetSafeArea() {
    Engine::Rect area = Engine::Screen::SafeArea();
    // An axis without its bit starts from the full screen extent; custom margins may still narrow
    // it below.
    if (!HasOption(safeAreaOption, AreaOption::ApplyX)) {
        area.x = 0;
        area.width = static_cast<float>(Engine::Screen::Width());
    }
    if (!HasOption(safeAreaOption, AreaOption::ApplyY)) {
        area.y = 0;
        area.height = static_cast<float>(Engine::Screen::Height());
    }
    // The sum is rebuilt from zero on each call, as this field outlives the call and would
    // otherwise grow every frame.
    customArea.Reset();
    for (const auto& [key, margins] : customAreas)
        customArea.Add(margins);
    // The screen rectangle is in pixels, so the margins are scaled by the canvas factor before
    // they are subtracted; without a canvas they count as pixels.
    customArea.Multiply(refCanvas ? refCanvas->ScaleFactor() : 1.0f);
    if (HasOption(customAreaOption, AreaOption::ApplyX)) {
        area.x += customArea.left;
        // The left edge moved, so the width gives up both margins: from x 0 and width 1000, left
        // 20 and right 30 leave x 20 and width 950.
        area.width -= customArea.left + customArea.right;
    }
    if (HasOption(customAreaOption, AreaOption::ApplyY)) {
        // The origin is at the bottom, so the lower margin moves y and the upper one only shortens
        // the height.
        area.y += customArea.down;
        area.height -= customArea.up + customArea.down;
    }
    return area;
}

void SafeAreaSingleton::OnEnable() {
    Refresh();
}

void SafeAreaSingleton::Update() {
    Refresh();
}

void SafeAreaSingleton::Refresh() {
    Engine::Rect area = GetSafeArea();
    Engine::Vector2Int size = Engine::Screen::Size();
    Engine::ScreenOrientation orientation = Engine::Screen::Orientation();
    if (area == prevSafeArea && size == prevScreenSize && orientation == prevOrientation)
        return;
    // Recorded before applying, so a listener that calls Refresh again stops at the comparison
    // unless it has changed an input.
    prevSafeArea = area;
    prevScreenSize = size;
    prevOrientation = orientation;
    ApplySafeArea(area);
}

void SafeAreaSingleton::ApplySafeArea(Engine::Rect rect) {
    float w = static_cast<float>(Engine::Screen::Width());
    float h = static_cast<float>(Engine::Screen::Height());
    if (w <= 0 || h <= 0)
        return;
    // On a screen 2000 high, y 100 and height 1800 give anchors 0.05 and 0.95.
    Engine::Vector2 min{rect.x / w, rect.y / h};
    Engine::Vector2 max{(rect.x + rect.width) / w, (rect.y + rect.height) / h};
    // One negative or NaN component drops the whole update: the earlier anchors stay and nothing
    // is announced. Values above 1 pass.
    for (float v : {min.x, min.y, max.x, max.y})
        if (v < 0 || std::isnan(v))
            return;
    // Stored before the event, so listeners that read the current anchors see the pair they are
    // given.
    currAnchorMin_ = min;
    currAnchorMax_ = max;
    onSafeAreaUpdated.Invoke(min, max);
    if (showLog)
        Engine::Log::Info(
            fmt::format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents "
                        "w={5}, h={6}",
                        GetGameObject()->Name(), rect.x, rect.y, rect.width, rect.height,
                        Engine::Screen::Width(), Engine::Screen::Height()));
}

} // namespace Brasko::Module::UI::SafeArea
