#pragma once

#include "game/Scripts/Module.Cartoon/Architecture/SO_Cartoon.h"
#include "platform/engine/Behaviour.h"

namespace Tovrin::Module::Cartoon::_Test {

/// Plays one cut-scene when it starts (with `playOnStart`) and hides it at its end, for previews.
class SimpleCartoonPlayer : public Engine::Behaviour {
public:
    void Reflect(Engine::Reflector& r) override;

    bool playOnStart = true;
    const Architecture::SO_Cartoon* cartoonData = nullptr;

protected:
    void Start() override;
};

} // namespace Tovrin::Module::Cartoon::_Test
