#pragma once

#include <string>

#include "game/Scripts/Module.Tooltip/Architecture/SO_Tooltip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Event.h"

namespace Tovrin::Module::SaveLoad::SaveDataHolder {
class SaveDataHolder_Tutorial;
}

namespace Tovrin::Module::Tooltip::Component::_Base {

/// A guide-bubble trigger placed in a level: when its condition first holds after it is enabled, it opens
/// (or closes) its bubble after `delay`. A bubble it opens is remembered as seen only when the level is
/// cleared while the trigger is enabled, so it returns on every attempt until then.
class TooltipPlayerBase : public Engine::Behaviour {
public:
    enum class EnableMode : std::int32_t { Enable = 0, Disable = 1 };

    /// A fixed text naming the trigger kind.
    virtual std::string Key() const = 0;
    /// The trigger's condition holds: fires once per enable.
    void OnEvent();
    void OnGameCleared();

    void Reflect(Engine::Reflector& r) override;

    EnableMode enableMode = EnableMode::Enable;
    const Architecture::SO_Tooltip* tooltip = nullptr;
    float delay = 0.0f;
    Shared::VoidEvent* onGameCleared = nullptr;
    bool isDone = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    SaveLoad::SaveDataHolder::SaveDataHolder_Tutorial* Tutorial();

    /// The trigger's own listener, set by each trigger when it is enabled.
    Engine::Subscription listener_;

private:
    Engine::Subscription clearedListener_;
    SaveLoad::SaveDataHolder::SaveDataHolder_Tutorial* _tutorial = nullptr;
};

} // namespace Tovrin::Module::Tooltip::Component::_Base
