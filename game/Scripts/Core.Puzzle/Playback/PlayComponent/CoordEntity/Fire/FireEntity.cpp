/*
 * Puts a fire out when the player's coordinate comes close enough. OnEnable lights it and starts
 * listening; the first coordinate within reach marks it done and starts a sequence that, after
 * `delay`, switches the animation, plays the sound and shows the smoke.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CoordEntity/Fire/FireEntity.h"

#include <cmath>

#include "platform/engine/Bind.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Fire {

ENGINE_REGISTER(FireEntity);

void FireEntity::Reflect(Engine::Reflector& r) {
    CoordEntityBase::Reflect(r);
    r.Field("anim", anim);
    r.Field("fireOnAnim", fireOnAnim);
    r.Field("fireOffAnim", fireOffAnim);
    r.Field("delay", delay);
    r.Field("smoke", smoke);
    r.Field("sfx", sfx);
    r.Field("isDone", isDone);
}

void FireEntity::OnEnable() {
    // Cleared before listening starts, so no coordinate is judged by the flag of the previous
    // burn.
    isDone = false;
    Listen();
    if (auto* a = anim.Get(); a && !fireOnAnim.empty())
        a->GetAnimationState()->SetAnimation(0, fireOnAnim, true);
}

void FireEntity::OnDisable() {
    StopListening();
}

void FireEntity::OnPlayerCoordChanged(Engine::Vector2 coord) {
    if (isDone)
        return;
    const Engine::Vector3 at = GetTransform()->Position();
    const float dx = at.x - coord.x;
    const float dy = at.y - coord.y;
    // With a reach of 0.1, a player at (2.95, 1) puts out a fire at (3, 1, 0). The fire's z counts
    // too, so one lying deeper than the reach is not put out.
    if (std::sqrt(dx * dx + dy * dy + at.z * at.z) >= ReachDistance)
        return;
    // Set here and not in the callback, or coordinates arriving during the delay would start a
    // second sequence.
    isDone = true;
    out_ = ::Tween::Sequence::Create();
    out_.SetLink(GetGameObject());
    out_.AppendInterval(delay);
    out_.AppendCallback(Engine::BindLambda(this, [](FireEntity* self) {
        if (auto* a = self->anim.Get(); a && !self->fireOffAnim.empty())
            a->GetAnimationState()->SetAnimation(0, self->fireOffAnim, false);
        if (self->sfx)
            self->sfx->PlayOneShot();
        if (auto* s = self->smoke.Get())
            s->SetActive(true);
    }));
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Fire
