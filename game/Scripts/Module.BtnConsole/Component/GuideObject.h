/*
 * Declares a pooled hint slot that its owner switches on and off, and which follows the control
 * scheme by itself in between.
 */
#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Variable.h"

namespace Engine::UI {
class Image;
}
namespace Brasko::Module::Localization::Helper {
class LocalizedLabel;
}
namespace Tovrin::Module::Input {
class SO_Shortcut;
}

namespace Tovrin::Module::BtnConsole::Component {

/// One hint slot of the bar: the shortcut's icon for the current scheme and its label.
class GuideObject : public Engine::Behaviour {
public:
    Shared::StringVariable* currControlScheme = nullptr;
    Engine::Ref<Engine::UI::Image> icon;
    Engine::Ref<Brasko::Module::Localization::Helper::LocalizedLabel> localizedLabel;
    // Null while the slot is disabled; the scheme listener then draws nothing. Not owned here.
    const Input::SO_Shortcut* currShortcut = nullptr;

    void SetEnable(const Input::SO_Shortcut* shortcut);
    void SetDisable();

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Held from OnEnable to OnDisable, because the listener captures this object.
    Engine::Subscription schemeSub_;
};

} // namespace Tovrin::Module::BtnConsole::Component
