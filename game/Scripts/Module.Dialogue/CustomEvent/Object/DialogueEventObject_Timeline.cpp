/*
 * Ties a timeline key to the director on the same object, which Awake looks up and TryGetDirector
 * hands to the dialogue player.
 */
#include "game/Scripts/Module.Dialogue/CustomEvent/Object/DialogueEventObject_Timeline.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/timeline/PlayableDirector.h"

namespace Tovrin::Module::Dialogue::CustomEvent::Object {

ENGINE_REGISTER(DialogueEventObject_Timeline);

void DialogueEventObject_Timeline::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("key", key);
}

void DialogueEventObject_Timeline::Awake() {
    director = GetComponent<Engine::Timeline::PlayableDirector>();
}

bool DialogueEventObject_Timeline::TryGetDirector(const std::string& animKey,
                                                  Engine::Timeline::PlayableDirector*& result) const {
    if (key != animKey) {
        result = nullptr;
        return false;
    }
    // A matching key returns true even when the director is null, so the caller must check the
    // pointer as well as the result.
    result = director.Get();
    return true;
}

} // namespace Tovrin::Module::Dialogue::CustomEvent::Object
