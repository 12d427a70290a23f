#pragma once

#include "game/Scripts/Module.Tooltip/Component/_Base/TooltipPlayerBase.h"

namespace Tovrin::Module::Tooltip::Component {

/// Fires when its event (such as the level start) is raised.
class TooltipPlayer_OnEvent : public _Base::TooltipPlayerBase {
public:
    std::string Key() const override { return "OnEvent-GameStart"; }

    void Reflect(Engine::Reflector& r) override;

    Shared::VoidEvent* onEvent = nullptr;

protected:
    void OnEnable() override;
};

} // namespace Tovrin::Module::Tooltip::Component
