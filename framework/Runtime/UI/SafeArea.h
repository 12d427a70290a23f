/*
 * Declares a panel component that remembers the last screen state it handled, so that its
 * per-frame check costs little when nothing has changed.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2Int.h"
#include "platform/engine/Ref.h"
#include "platform/render/Screen.h"

namespace Engine::UI {
class RectTransform;
}

namespace Brasko::UI {

/// Fits one panel to the device's safe area, without the singleton and without reserved margins.
class SafeArea : public Engine::Behaviour {
public:
    Engine::Rect _lastSafeArea;
    // No real screen has size (0, 0), so the first Refresh with a panel always applies the area.
    Engine::Vector2Int _lastScreenSize{0, 0};
    Engine::ScreenOrientation _lastOrientation = Engine::ScreenOrientation::AutoRotation;
    // By default only the horizontal insets count; the panel keeps the full height.
    bool conformX = true;
    bool conformY = false;
    bool logging = false;

    void Refresh();
    void ApplySafeArea(Engine::Rect r);
    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::RectTransform> _panel;
};

} // namespace Brasko::UI
