/*
 * Fits a rectangle's anchors inside the normalised area that the safe area singleton announces.
 * Awake records the authored anchors, OnEnable subscribes and applies the current area, and
 * OnDisable ends the subscription. Each update starts again from the recorded anchors, so Awake
 * must have run before the first one.
 */
#include "framework/Runtime/Module.UI.SafeArea/SafeAreaRectTransform.h"

#include <algorithm>

#include "framework/Runtime/Module.UI.SafeArea/SafeAreaSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Brasko::Module::UI::SafeArea {

ENGINE_REGISTER(SafeAreaRectTransform);

void SafeAreaRectTransform::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("ignoreX", ignoreX);
    r.Field("ignoreY", ignoreY);
    r.Field("rt", rt);
    r.Field("defaultAnchorMin", defaultAnchorMin);
    r.Field("defaultAnchorMax", defaultAnchorMax);
}

void SafeAreaRectTransform::Awake() {
    if (!rt)
        rt = GetComponent<Engine::UI::RectTransform>();
    if (auto* rect = rt.Get()) {
        // Read before the first narrowing; taken later, an already shrunk rectangle would become
        // the limit and could not grow back.
        defaultAnchorMin = rect->AnchorMin();
        defaultAnchorMax = rect->AnchorMax();
    }
}

void SafeAreaRectTransform::OnEnable() {
    SafeAreaSingleton* singleton = nullptr;
    if (!SafeAreaSingleton::TryGetInstance(singleton))
        return;
    subscription_ = singleton->onSafeAreaUpdated.AddListener(
        *this, [this](Engine::Vector2 min, Engine::Vector2 max) { OnSafeAreaUpdated(min, max); });
    // The event is raised on changes only, so the area already in force has to be fetched here.
    OnSafeAreaUpdated(singleton->CurrAnchorMin(), singleton->CurrAnchorMax());
}

void SafeAreaRectTransform::OnDisable() {
    subscription_.Reset();
}

void SafeAreaRectTransform::OnSafeAreaUpdated(Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    auto* rect = rt.Get();
    if (!rect)
        return;
    Engine::Vector2 min = defaultAnchorMin;
    Engine::Vector2 max = defaultAnchorMax;
    if (!ignoreX) {
        // The tighter bound wins on each side: authored 0 to 1 with a safe area of 0.05 to 0.95
        // gives 0.05 to 0.95, while authored 0.2 to 0.8 stays as it is.
        min.x = std::max(defaultAnchorMin.x, anchorMin.x);
        max.x = std::min(defaultAnchorMax.x, anchorMax.x);
    }
    if (!ignoreY) {
        min.y = std::max(defaultAnchorMin.y, anchorMin.y);
        max.y = std::min(defaultAnchorMax.y, anchorMax.y);
    }
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
}

} // namespace Brasko::Module::UI::SafeArea
