#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class RectTransform;
}

namespace Brasko::Module::UI::SafeArea {

/// Shrinks its rectangle into the safe area the singleton announces; it never grows past its authored
/// anchors.
class SafeAreaRectTransform : public Engine::Behaviour {
public:
    bool ignoreX = false;
    bool ignoreY = false;
    Engine::Ref<Engine::UI::RectTransform> rt;
    Engine::Vector2 defaultAnchorMin{0.0f, 0.0f};
    Engine::Vector2 defaultAnchorMax{1.0f, 1.0f};

    void OnSafeAreaUpdated(Engine::Vector2 anchorMin, Engine::Vector2 anchorMax);
    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription subscription_;
};

} // namespace Brasko::Module::UI::SafeArea
