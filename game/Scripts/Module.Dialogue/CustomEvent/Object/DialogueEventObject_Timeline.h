#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/timeline/PlayableDirector.h"

namespace Tovrin::Module::Dialogue::CustomEvent::Object {

/// Offers its object's timeline director to the dialogue player for a scheduled timeline key.
class DialogueEventObject_Timeline : public Engine::Behaviour {
public:
    /// True, with the director (which may be none), when the key is ours.
    bool TryGetDirector(const std::string& animKey, Engine::Timeline::PlayableDirector*& result) const;

    void Reflect(Engine::Reflector& r) override;

    std::string key;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Timeline::PlayableDirector> director;
};

} // namespace Tovrin::Module::Dialogue::CustomEvent::Object
