#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Tovrin::Module::Dialogue::CustomEvent::Object {

/// Switches objects on or off when a dialogue event with its key arrives, after the event's delay plus
/// its own. The switch happens even when the dialogue has closed in the meantime.
class DialogueEventObject_SetEnable : public Engine::Behaviour {
public:
    void Play(const std::string& animKey, float delay, bool enable);

    void Reflect(Engine::Reflector& r) override;

    std::string key;
    std::vector<Engine::Ref<Engine::GameObject>> targets;
    /// Switched off on every event, whatever its value.
    std::vector<Engine::Ref<Engine::GameObject>> targetsToDisable;
    float additionalDelay = 0.0f;
};

} // namespace Tovrin::Module::Dialogue::CustomEvent::Object
