#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Goal.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

ENGINE_REGISTER(EntityGraphic_Goal);

void EntityGraphic_Goal::Reflect(Engine::Reflector& r) {
    EntityGraphic::Reflect(r);
    r.Field("disappearDuration", disappearDuration);
}

void EntityGraphic_Goal::OnAnimation(AnimType animType) {
    lastAnim_ = animType;
    if (animType != AnimType::OnReachGoal)
        return;
    disappear_.Kill();
    disappear_ = ::Tween::Scale(GetTransform(), 0.0f, disappearDuration);
    disappear_.SetEase(::Tween::Ease::InBack).SetLink(GetGameObject());
}

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
