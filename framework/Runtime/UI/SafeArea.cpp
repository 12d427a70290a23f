/*
 * Fits a panel to the screen's safe area by turning that area into anchor fractions. Refresh runs
 * on enable and every frame, but calls ApplySafeArea only when the area, screen size or
 * orientation has changed.
 */
#include "framework/Runtime/UI/SafeArea.h"

#include <fmt/format.h>

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Brasko::UI {

ENGINE_REGISTER(SafeArea);

void SafeArea::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("conformX", conformX);
    r.Field("conformY", conformY);
    r.Field("logging", logging);
}

void SafeArea::Awake() {
    _panel = GetComponent<Engine::UI::RectTransform>();
    // Nothing to fit without a panel rectangle.
    if (!_panel)
        Engine::Destroy(GetGameObject());
}

void SafeArea::OnEnable() {
    Refresh();
}

void SafeArea::Update() {
    Refresh();
}

void SafeArea::Refresh() {
    if (!_panel)
        return;
    Engine::Rect area = Engine::Screen::SafeArea();
    Engine::Vector2Int size = Engine::Screen::Size();
    Engine::ScreenOrientation orientation = Engine::Screen::Orientation();
    // The conform flags are not compared, so changing one at run time shows only after the next
    // screen change or a direct ApplySafeArea call.
    if (area == _lastSafeArea && size == _lastScreenSize && orientation == _lastOrientation)
        return;
    _lastScreenSize = size;
    _lastOrientation = orientation;
    ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(Engine::Rect r) {
    // The area is stored before the flags below alter it. Otherwise Refresh would compare an
    // altered area with the raw one and could apply it again every frame.
    _lastSafeArea = r;
    float w = static_cast<float>(Engine::Screen::Width());
    float h = static_cast<float>(Engine::Screen::Height());
    if (!conformX) {
        r.x = 0;
        r.width = w;
    }
    if (!conformY) {
        r.y = 0;
        r.height = h;
    }
    // On a 1000 by 2000 screen, an area with y 100 and height 1800 gives y anchors 0.05 and 0.95
    // if conformY is set, and 0 and 1 if not.
    Engine::Vector2 min{r.x / w, r.y / h};
    Engine::Vector2 max{(r.x + r.width) / w, (r.y + r.height) / h};
    // A screen without width or height makes the divisions above meaningless, so the anchors then
    // stay as they are.
    if (w > 0 && h > 0 && min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0)
        if (auto* panel = _panel.Get()) {
            panel->SetAnchorMin(min);
            panel->SetAnchorMax(max);
        }
    if (logging)
        Engine::Log::Info(
            fmt::format("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents "
                        "w={5}, h={6}",
                        GetGameObject()->Name(), r.x, r.y, r.width, r.height, Engine::Screen::Width(),
                        Engine::Screen::Height()));
}

} // namespace Brasko::UI
