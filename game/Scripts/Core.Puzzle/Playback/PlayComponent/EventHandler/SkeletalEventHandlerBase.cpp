/*
 * Forwards animation events from one skeleton to the derived class's OnSkeletalEvent, with the
 * subscription tied to enable and disable.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/EventHandler/SkeletalEventHandlerBase.h"

#include "platform/engine/Bind.h"
#include "platform/engine/Reflector.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::EventHandler {

void SkeletalEventHandlerBase::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("animator", animator);
}

void SkeletalEventHandlerBase::OnEnable() {
    Skeletal::SkeletonComponent* figure = animator.Get();
    Skeletal::AnimationState* state = figure ? figure->GetAnimationState() : nullptr;
    // The figure is looked up only here, so one that is missing or has no animation state at this
    // moment stays unheard until the next enable.
    if (!state)
        return;
    eventSub_ = state->AddEventListener(
        *this, Engine::BindLambda(this, [](SkeletalEventHandlerBase* self, Skeletal::TrackEntry& entry,
                                           const Skeletal::Event& e) { self->OnSkeletalEvent(entry, e); }));
}

void SkeletalEventHandlerBase::OnDisable() {
    eventSub_.Reset();
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::EventHandler
