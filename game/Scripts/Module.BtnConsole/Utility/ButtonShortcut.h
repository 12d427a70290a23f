#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Variable.h"

namespace Engine {
class CallbackContext;
}
namespace Engine::UI {
class Image;
}
namespace Brasko::Utility {
class CustomButton;
}
namespace Tovrin::Module::Input {
class SO_Shortcut;
}

namespace Tovrin::Module::BtnConsole::Utility {

/// Clicks the button it sits on when its shortcut fires (after its gates and a short wait), and shows the
/// shortcut's icon for the current scheme beside it.
class ButtonShortcut : public Engine::Behaviour {
public:
    Shared::StringVariable* currentControlScheme = nullptr;
    const Input::SO_Shortcut* shortcut = nullptr;
    Engine::Ref<Engine::UI::Image> iconImg;
    std::vector<Shared::BoolVariable*> enableOptions;
    std::vector<Shared::BoolVariable*> disableOptions;
    /// Milliseconds of game time between the press and the click; at least 1, so the click is a later frame.
    int frameDelay = 0;

    void OnActionPerformed(const Engine::CallbackContext& context);
    void Reflect(Engine::Reflector& r) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyScheme(const std::string& scheme);

    Engine::Ref<Brasko::Utility::CustomButton> _btn;
    Engine::Subscription actionSub_, schemeSub_;
};

} // namespace Tovrin::Module::BtnConsole::Utility
