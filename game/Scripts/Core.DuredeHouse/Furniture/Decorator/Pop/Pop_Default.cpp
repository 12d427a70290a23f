/*
 * Pops a graphic by dropping it to targetScale in one step and easing it back to full size. Each
 * call replaces the pop before it, and the sequence is returned so that a caller can place it in
 * its own.
 */
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/Pop/Pop_Default.h"

#include "framework/Runtime/Data/DefaultTweenConfig.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Pop {

ENGINE_REGISTER(Pop_Default);

void Pop_Default::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("graphic", graphic);
    r.Field("targetScale", targetScale);
    r.Field("tweenConfig", tweenConfig);
}

void Pop_Default::OnDisable() {
    _seq.Kill();
}

::Tween::Sequence Pop_Default::Pop() {
    _seq.Kill();
    Engine::Transform* g = graphic.Get();
    // The empty sequence is not active, which FurnitureBrain checks before inserting it.
    if (!g)
        return {};
    // The callbacks hold a Ref, so they can tell when the graphic has been destroyed.
    Engine::Ref<Engine::Transform> target = g;
    const float s = targetScale;
    _seq = ::Tween::Sequence::Create();
    // With a targetScale of 0.95 the graphic jumps to 95 % and grows back to 1. Without a
    // tweenConfig the growth takes 0 s.
    _seq.SetLink(GetGameObject())
        .AppendCallback([target, s] {
            if (target)
                target->SetLocalScale({s, s, s});
        })
        .Append(::Tween::Scale(g, Engine::Vector3::One(), tweenConfig ? tweenConfig->duration : 0.0f)
                    .SetEase(tweenConfig ? tweenConfig->ease : ::Tween::Ease::Linear))
        .AppendCallback([target] {
            if (target)
                target->SetLocalScale(Engine::Vector3::One());
        });
    return _seq;
}

} // namespace Tovrin::Core::DuredeHouse::Furniture::Decorator::Pop
