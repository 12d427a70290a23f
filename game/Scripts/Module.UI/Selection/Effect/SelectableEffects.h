#pragma once

#include "game/Scripts/Module.UI/Selection/Effect/Base/SelectableEffect.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Ref.h"
#include "platform/shared/Variable.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;
} // namespace Engine::UI
namespace Brasko::Data {
class DefaultTweenConfig;
}

namespace Tovrin::Module::UI::Selection::Effect {

/// Shows `target` exactly while the element is selected.
class SelectableEff_Activate : public Base::SelectableEffect {
public:
    Engine::Ref<Engine::GameObject> target;
    void DoCallback(bool isSelected) override;
    void Reflect(Engine::Reflector& r) override;
};

/// Tints `img` to `select` or `normal`.
class SelectableEff_Color : public Base::SelectableEffect {
public:
    Engine::Ref<Engine::UI::Graphic> img;
    Engine::Color select{1, 1, 1, 1};
    Engine::Color normal{1, 1, 1, 1};
    ::Tween::Tween DoEffect(bool isSelected, float duration, ::Tween::Ease ease) override;
    void Reflect(Engine::Reflector& r) override;
};

/// Fades an outline in (showing it first) or out (hiding it at the end).
class SelectableEff_Outline : public Base::SelectableEffect {
public:
    Engine::Ref<Engine::UI::CanvasGroup> outline;
    float select = 1.0f;
    float normal = 0.0f;
    ::Tween::Tween DoEffect(bool isSelected, float duration, ::Tween::Ease ease) override;
    void Reflect(Engine::Reflector& r) override;
};

/// Scales `target` uniformly to `select` or `normal`.
class SelectableEff_Scale : public Base::SelectableEffect {
public:
    Engine::Ref<Engine::UI::RectTransform> target;
    float select = 1.2f;
    float normal = 1.0f;
    ::Tween::Tween DoEffect(bool isSelected, float duration, ::Tween::Ease ease) override;
    void Reflect(Engine::Reflector& r) override;
};

/// Keeps a selected row of a scroll view in sight; it does nothing in this build.
class SelectableEff_AutoScroll : public Base::SelectableEffect {
public:
    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    Engine::Ref<Engine::UI::RectTransform> target;
    Shared::StringVariable* currControlScheme = nullptr;
    const Brasko::Data::DefaultTweenConfig* tweenConfig = nullptr;
    void Reflect(Engine::Reflector& r) override;
};

} // namespace Tovrin::Module::UI::Selection::Effect
