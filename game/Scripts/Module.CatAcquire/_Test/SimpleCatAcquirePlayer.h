#pragma once

#include "game/Scripts/Core.DuredeHouse/CatFSM/Architecture/CatFlag.h"
#include "platform/engine/Behaviour.h"

namespace Tovrin::Module::CatAcquire::_Test {

/// Opens the cut-in for trying it out: on start, or when asked.
class SimpleCatAcquirePlayer : public Engine::Behaviour {
public:
    using CatFlag = Core::DuredeHouse::CatFSM::Architecture::CatFlag;

    bool playOnStart = true;
    CatFlag type = CatFlag::Daisy;

    void Play();

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
};

} // namespace Tovrin::Module::CatAcquire::_Test
