#include "game/Scripts/Core.Puzzle/Playback/Graphic/EntityGraphic_Player.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Tovrin::Core::Puzzle::Playback::Graphic {

ENGINE_REGISTER(EntityGraphic_Player);

void EntityGraphic_Player::Reflect(Engine::Reflector& r) {
    EntityGraphic::Reflect(r);
    r.Field("figure", figure);
    r.Field("currSkinType", currSkinType);
    r.Field("successPoseDuration", successPoseDuration);
}

void EntityGraphic_Player::Face(Direction dir) {
    if (dir != Direction::Left && dir != Direction::Right)
        return;
    currRot = dir == Direction::Left ? 180 : 0;
    // The sprite figure mirrors instead of turning; a turned flat sprite would draw edge-on.
    if (auto* renderer = body.Get())
        renderer->SetFlipX(dir == Direction::Left);
}

void EntityGraphic_Player::SetDirection(Direction dir) {
    currDir = dir;
    Face(dir);
}

void EntityGraphic_Player::OnUpdate(const EntityData& prevData, const EntityData& currData, Direction dir,
                                    const TweenConfig& tweenConfig, ActionResultType actionResultType,
                                    Engine::Vector2Int currPlayerCoord, Engine::Vector2Int prevPlayerCoord,
                                    MapData& currMap) {
    EntityGraphic::OnUpdate(prevData, currData, dir, tweenConfig, actionResultType, currPlayerCoord,
                            prevPlayerCoord, currMap);
    currDir = dir;
    Face(dir);
}

void EntityGraphic_Player::RevertToState(MapData& currMap, const EntityData& currData, Direction dir,
                                         const TweenConfig& tweenConfig) {
    EntityGraphic::RevertToState(currMap, currData, dir, tweenConfig);
    currDir = dir;
    Face(dir);
}

void EntityGraphic_Player::OnAnimation(AnimType animType) {
    lastAnim_ = animType;
}

::Tween::Sequence EntityGraphic_Player::OnGameClear() {
    auto seq = ::Tween::Sequence::Create();
    seq.SetLink(GetGameObject());
    Engine::Transform* f = figure.Get() ? figure.Get() : GetTransform();
    // A little hop of joy on the goal.
    const Engine::Vector3 rest = f->LocalPosition();
    seq.Append(
        ::Tween::LocalMoveY(f, rest.y + 0.3f, successPoseDuration * 0.5f).SetEase(::Tween::Ease::OutQuad));
    seq.Append(::Tween::LocalMoveY(f, rest.y, successPoseDuration * 0.5f).SetEase(::Tween::Ease::InQuad));
    return seq;
}

} // namespace Tovrin::Core::Puzzle::Playback::Graphic
