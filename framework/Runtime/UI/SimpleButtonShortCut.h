#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/input/Key.h"

namespace Engine::UI {
class Button;
}

namespace Brasko::UI {

/// Clicks the button beside it when a keyboard key goes down (interactable or not).
class SimpleButtonShortCut : public Engine::Behaviour {
public:
    enum class Mode : int { Always = 0, EnableOnly = 1 };

    Engine::Key shortCutKey = Engine::Key::None;
    Mode mode = Mode::Always;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Ref<Engine::UI::Button> _button;
};

} // namespace Brasko::UI
