#pragma once

#include <optional>
#include <string>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "framework/Runtime/Module.UI.SafeArea/Architecture/CustomSafeArea.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math/Rect.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Math/Vector2Int.h"
#include "platform/engine/SerializableDictionary.h"
#include "platform/render/Screen.h"

namespace Engine::UI {
class Canvas;
}

namespace Brasko::Module::UI::SafeArea {

/// Works out the usable part of the screen each frame (the device's safe area, narrowed by the margins
/// overlays reserve by name), turns it into normalised anchors and announces them when they change.
class SafeAreaSingleton : public Core::MonoSingleton<SafeAreaSingleton> {
public:
    /// Axes on which an area applies; the default holds every bit.
    enum class AreaOption : int { ApplyX = 1, ApplyY = 2, All = 2147483647 };

    Engine::Vector2 CurrAnchorMin() const { return currAnchorMin_; }
    void SetCurrAnchorMin(Engine::Vector2 v) { currAnchorMin_ = v; }
    Engine::Vector2 CurrAnchorMax() const { return currAnchorMax_; }
    void SetCurrAnchorMax(Engine::Vector2 v) { currAnchorMax_ = v; }

    Engine::Rect prevSafeArea;
    Engine::Vector2Int prevScreenSize{0, 0};
    Engine::ScreenOrientation prevOrientation = Engine::ScreenOrientation::AutoRotation;
    Architecture::CustomSafeArea customArea;
    Engine::SerializableDictionary<std::string, Architecture::CustomSafeArea> customAreas;
    Engine::Ref<Engine::UI::Canvas> refCanvas;
    AreaOption safeAreaOption = AreaOption::All;
    AreaOption customAreaOption = AreaOption::All;
    bool showLog = false;
    Engine::Event<Engine::Vector2, Engine::Vector2> onSafeAreaUpdated;

    /// Stores, replaces (with a value) or removes (without one) the margins reserved under `key`; the
    /// next refresh applies them.
    void SetCustomArea(const std::string& key, std::optional<Architecture::CustomSafeArea> customValue);
    /// The rectangle to apply now (pixels, origin bottom left).
    Engine::Rect GetSafeArea();
    /// Applies the rectangle when it, the screen size or the orientation changed since the last one.
    void Refresh();
    void ApplySafeArea(Engine::Rect rect);
    /// Forgets the registered instance; runs at the engine's earliest start-up hook.
    static void Init() { Initialize(); }

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    Engine::Vector2 currAnchorMin_{0.0f, 0.0f};
    Engine::Vector2 currAnchorMax_{0.0f, 0.0f};
};

/// True when `flags` holds `option`'s bit.
inline bool HasOption(SafeAreaSingleton::AreaOption flags, SafeAreaSingleton::AreaOption option) {
    return (static_cast<int>(flags) & static_cast<int>(option)) != 0;
}

} // namespace Brasko::Module::UI::SafeArea
