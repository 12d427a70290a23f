#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/PointerEventData.h"

namespace Engine::UI {
class CanvasGroup;
}
namespace Brasko::Data {
class ButtonTweenConfig;
}

namespace Brasko::Utility {

/// The standard pressable button: squashes while pressed, springs back on release, dims while disabled,
/// and raises click, down and up events. Shortcuts and the submit action click it with the whole
/// press-and-release animation.
class CustomButton : public Engine::Behaviour,
                     public Engine::UI::IPointerClickHandler,
                     public Engine::UI::IPointerDownHandler,
                     public Engine::UI::IPointerUpHandler,
                     public Engine::UI::ISubmitHandler {
public:
    static constexpr float FadeDuration = 0.2f;

    bool isEnabled = true;
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    float disabledAlpha = 0.5f;
    Engine::UI::PointerButton clickBtn = Engine::UI::PointerButton::Left;
    const Data::ButtonTweenConfig* config = nullptr;
    bool useClick = true;
    bool useDown = false;
    bool useUp = false;
    Engine::Event<bool> onEnableStateChanged;
    Engine::Event<> onPointerClick;
    Engine::Event<> onPointerDown;
    Engine::Event<> onPointerUp;

    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value);
    void ShortcutClick();
    /// The press (scale to the preset's down amount) or release (back to 1) tween.
    ::Tween::Tween DownUpTween(bool isDown);

    void OnPointerClick(Engine::UI::PointerEventData& e) override;
    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override;
    void OnSubmit(Engine::UI::BaseEventData& e) override;

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;

private:
    void Play(bool isDown);
    void PressAndRelease();

    ::Tween::Sequence _seq;
};

} // namespace Brasko::Utility
