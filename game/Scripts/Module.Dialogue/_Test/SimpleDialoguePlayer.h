#pragma once

#include <vector>

#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "platform/engine/Behaviour.h"

namespace Tovrin::Module::Dialogue::_Test {

/// Plays a list of dialogues one after another for previews: the first when it starts (with
/// `playOnStart`), the next on each `PlayNext` while no dialogue shows. `PlayNext` is bound in scene data
/// (a key or button) rather than polling a device.
class SimpleDialoguePlayer : public Engine::Behaviour {
public:
    void PlayNext();

    void Reflect(Engine::Reflector& r) override;

    bool playOnStart = true;
    std::vector<const Architecture::DialogueSO*> dialogueSO;
    int index = 0;

protected:
    void Start() override;
};

/// An empty component kept for scenes that name it.
class WeiredCharPlayer : public Engine::Behaviour {};

} // namespace Tovrin::Module::Dialogue::_Test
