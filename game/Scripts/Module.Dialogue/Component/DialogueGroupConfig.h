#pragma once

#include <string>

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math/Color.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace Tovrin::Module::Dialogue {
class DialogueSingleton;
}

namespace Tovrin::Module::Dialogue::Component {

class DialogueCGHandler;

/// What every speaker box shares: the three position markers, the back tint, the two tween presets, and
/// the player and picture layer a box reports to.
class DialogueGroupConfig : public Engine::Behaviour {
public:
    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::Transform> initPos;
    Engine::Ref<Engine::Transform> idlePos;
    Engine::Ref<Engine::Transform> backPos;
    Engine::Color backColor{0.5f, 0.5f, 0.5f, 1.0f};
    const Brasko::Data::EasePairTweenConfig* showHideTConfig = nullptr;
    const Brasko::Data::EasePairTweenConfig* backFrontTConfig = nullptr;
    Engine::Ref<DialogueSingleton> dialogue;
    Engine::Ref<DialogueCGHandler> cgHandler;
    /// Characters that make no typing sound.
    std::string charsToSkip;
};

} // namespace Tovrin::Module::Dialogue::Component
