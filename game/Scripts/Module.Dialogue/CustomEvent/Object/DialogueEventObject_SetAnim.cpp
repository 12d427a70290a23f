/*
 * Plays one configured animation on a skeleton when an event with the matching key comes in. Awake
 * looks up the two possible skeleton components, State picks whichever is there, and Play starts
 * the animation on it.
 */
#include "game/Scripts/Module.Dialogue/CustomEvent/Object/DialogueEventObject_SetAnim.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/skeletal/AnimationState.h"
#include "platform/skeletal/SkeletonComponent.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "platform/skeletal/TrackEntry.h"

namespace Tovrin::Module::Dialogue::CustomEvent::Object {

ENGINE_REGISTER(DialogueEventObject_SetAnim);

namespace {
constexpr float MixDuration = 0.2f;
}

void DialogueEventObject_SetAnim::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("key", key);
    r.Field("trackId", trackId);
    r.Field("loop", loop);
    r.Field("animRef", animRef);
}

void DialogueEventObject_SetAnim::Awake() {
    _animator = GetComponent<Skeletal::SkeletonComponent>();
    _graphic = GetComponent<Skeletal::SkeletonGraphic>();
}

Skeletal::AnimationState* DialogueEventObject_SetAnim::State() const {
    // The SkeletonComponent wins if both are present; the SkeletonGraphic is asked only when there
    // is none.
    if (auto* a = _animator.Get())
        return a->GetAnimationState();
    if (auto* g = _graphic.Get())
        return g->GetAnimationState();
    return nullptr;
}

void DialogueEventObject_SetAnim::Play(const std::string& animKey, float delay) {
    // The handler calls every receiver it finds, so a foreign key is the ordinary case and is
    // dropped quietly.
    if (key != animKey)
        return;
    Skeletal::AnimationState* state = State();
    if (!state)
        return;
    // The mix is set on the entry that SetAnimation has just returned, so it applies to this start
    // alone; without an entry there is nothing to set.
    if (auto entry = state->SetAnimation(trackId, animRef, loop))
        entry->SetMixDuration(MixDuration, delay);
}

} // namespace Tovrin::Module::Dialogue::CustomEvent::Object
