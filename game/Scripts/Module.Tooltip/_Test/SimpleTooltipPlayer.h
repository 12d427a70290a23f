#pragma once

#include <vector>

#include "game/Scripts/Module.Tooltip/Architecture/SO_Tooltip.h"
#include "platform/engine/Behaviour.h"

namespace Tovrin::Module::Tooltip::_Test {

/// Steps through a list of guide bubbles for previews: the first when it starts (with `playOnStart`), the
/// next on each `PlayNext`, then closes the bubble and starts over. `PlayNext` is bound in scene data (a
/// key or a timer) rather than polling a device.
class SimpleTooltipPlayer : public Engine::Behaviour {
public:
    void PlayNext();

    void Reflect(Engine::Reflector& r) override;

    bool playOnStart = true;
    std::vector<const Architecture::SO_Tooltip*> tips;
    int index = 0;

protected:
    void Start() override;
};

} // namespace Tovrin::Module::Tooltip::_Test
