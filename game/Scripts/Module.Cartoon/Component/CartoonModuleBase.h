#pragma once

#include "game/Scripts/Module.Cartoon/Architecture/SO_Cartoon.h"
#include "platform/engine/Behaviour.h"

namespace Tovrin::Module::Cartoon::Component {

/// Plays one type of cut-scene for the cut-scene player.
class CartoonModuleBase : public Engine::Behaviour {
public:
    /// Whether clicks on the cut-scene advance it.
    virtual bool IsClickControl() const { return true; }
    virtual void Initialize(const Architecture::SO_Cartoon& cartoon) = 0;
    /// Completes what is still running and answers true; false when nothing was.
    virtual bool SkipCurrent() = 0;
    virtual void PlayNextCut(int index) = 0;
};

} // namespace Tovrin::Module::Cartoon::Component
