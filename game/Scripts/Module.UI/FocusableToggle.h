/*
 * Declares a toggle that owns the handle of its running colour tween, so that a later state change
 * can stop it.
 */
#pragma once

#include "framework/Runtime/Module.UI.Toggle/ToggleBtn.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Tween.h"

namespace Engine::UI {
class Image;
}
namespace Brasko::Data {
class DefaultTweenConfig;
}

namespace Tovrin::Module::UI {

/// A radio-style toggle whose background tweens between its normal and selected colours.
class FocusableToggle : public Brasko::Module::UI::Toggle::ToggleBtn {
public:
    Engine::Ref<Engine::UI::Image> bgImg;
    // Both colours default to opaque white, so the two states look alike until at least one is
    // set.
    Engine::Color normalColor{1, 1, 1, 1};
    Engine::Color selectedColor{1, 1, 1, 1};
    // May be null; the tint then has a zero duration.
    const Brasko::Data::DefaultTweenConfig* tweenConfig = nullptr;

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnToggleStateChanged(bool isOn) override;

private:
    ::Tween::Tween _tweener;
};

} // namespace Tovrin::Module::UI
