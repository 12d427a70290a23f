/*
 * Declares a component that links one shortcut to a configurable event, with option lists that can
 * hold it back.
 */
#pragma once

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Variable.h"

namespace Engine {
class CallbackContext;
}
namespace Tovrin::Module::Input {
class SO_Shortcut;
}

namespace Tovrin::Module::BtnConsole::Utility {

/// Runs its callbacks when its shortcut fires, after its gates and a short wait.
class ShortcutBinder : public Engine::Behaviour {
public:
    const Input::SO_Shortcut* shortcut = nullptr;
    // Null entries are skipped by the gate check.
    std::vector<Shared::BoolVariable*> enableOptions;
    std::vector<Shared::BoolVariable*> disableOptions;
    Engine::Event<> onPerform;
    // Counted in milliseconds, not frames, and raised to at least 1 when used.
    int frameDelay = 0;

    // Ignores every phase of the action except performed.
    void OnPerform(const Engine::CallbackContext& context);
    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Subscription actionSub_;
};

} // namespace Tovrin::Module::BtnConsole::Utility
