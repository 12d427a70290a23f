/*
 * Forwards set and reset calls to the animator found in Awake, using the trigger name held in
 * scene data.
 */
#include "framework/Runtime/Utility/SimpleAnimatorSetTrigger.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Animator.h"

namespace Brasko::Utility {

ENGINE_REGISTER(SimpleAnimatorSetTrigger);

void SimpleAnimatorSetTrigger::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("triggerName", triggerName);
    r.Method("SetTrigger", &SimpleAnimatorSetTrigger::SetTrigger);
    r.Method("ResetTrigger", &SimpleAnimatorSetTrigger::ResetTrigger);
}

void SimpleAnimatorSetTrigger::Awake() {
    _animator = GetComponent<Engine::Animator>();
}

// Does nothing when there is no animator, including when called before Awake has looked it up. The
// name is read at each call, so it may change between calls.
void SimpleAnimatorSetTrigger::SetTrigger() {
    if (auto* animator = _animator.Get())
        animator->SetTrigger(triggerName);
}

void SimpleAnimatorSetTrigger::ResetTrigger() {
    if (auto* animator = _animator.Get())
        animator->ResetTrigger(triggerName);
}

} // namespace Brasko::Utility
