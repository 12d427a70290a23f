/*
 * Switches two lists of objects when an event with the matching key comes in. Play does not switch
 * them itself but puts one callback on a new tween sequence, which handles both lists when the
 * delay is over.
 */
#include "game/Scripts/Module.Dialogue/CustomEvent/Object/DialogueEventObject_SetEnable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/Sequence.h"

namespace Tovrin::Module::Dialogue::CustomEvent::Object {

ENGINE_REGISTER(DialogueEventObject_SetEnable);

void DialogueEventObject_SetEnable::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("key", key);
    r.Field("targets", targets);
    r.Field("targetsToDisable", targetsToDisable);
    r.Field("additionalDelay", additionalDelay);
}

void DialogueEventObject_SetEnable::Play(const std::string& animKey, float delay, bool enable) {
    // Several receivers may share a key, each with its own lists and additional delay.
    if (key != animKey)
        return;
    // Copied into the step, untied from this receiver: the switch is due even if the receiver goes.
    ::Tween::Sequence::Create().InsertCallback(additionalDelay + delay,
                                               [on = targets, off = targetsToDisable, enable] {
                                                   for (const auto& t : on)
                                                       if (auto* o = t.Get())
                                                           o->SetActive(enable);
                                                   // This list comes second, so an object in both lists
                                                   // ends up off even when enable is true.
                                                   for (const auto& t : off)
                                                       if (auto* o = t.Get())
                                                           o->SetActive(false);
                                               });
}

} // namespace Tovrin::Module::Dialogue::CustomEvent::Object
