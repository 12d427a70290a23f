#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Brasko::Module::Initialization {
class ObjectInitializer;
}
namespace Brasko::Effect {
class SimpleFadeEffect;
}

namespace Tovrin::Core::Flow {

/// The logo: fades in after `initDelay`, and leaves for the title once `initDelay` + `waitDelay` have
/// passed and start-up has ended, however long that takes (a failed start-up leads on too).
class InitFlowHandler : public Engine::Behaviour {
public:
    Engine::Ref<Brasko::Module::Initialization::ObjectInitializer> initializer;
    Engine::Ref<Brasko::Effect::SimpleFadeEffect> logo;
    float initDelay = 1.0f;
    float waitDelay = 2.0f;
    std::string titleScn = "Title";
    /// Seconds since start; -1 once the logo has left.
    float timer = 0.0f;

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
    void LateUpdate() override;
};

} // namespace Tovrin::Core::Flow
