/*
 * Filters the skeleton's animation events by name and plays one effect at this object's position
 * for each match; the base class handles the subscribing.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/EventHandler/SkeletalEventHandler_Effect.h"

#include "game/Scripts/Core.Puzzle/Playback/Effect/EffectHandler.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::EventHandler {

ENGINE_REGISTER(SkeletalEventHandler_Effect);

void SkeletalEventHandler_Effect::Reflect(Engine::Reflector& r) {
    SkeletalEventHandlerBase::Reflect(r);
    r.Field("moveSmokeEvent", moveSmokeEvent);
    r.Field("type", type);
}

void SkeletalEventHandler_Effect::OnSkeletalEvent(Skeletal::TrackEntry&, const Skeletal::Event& e) {
    Effect::EffectHandler* effects = nullptr;
    // The name is compared first, so the effect handler is looked up only for a matching event.
    if (e.Name() != moveSmokeEvent || !Effect::EffectHandler::TryGetInstance(effects))
        return;
    // Uses this object's transform, not the skeleton's, and drops z; the effect is unrotated.
    const Engine::Vector3 at = GetTransform()->Position();
    effects->PlayEffect(type, {at.x, at.y}, Engine::Quaternion::Identity());
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::EventHandler
