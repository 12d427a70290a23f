/*
 * Builds a left-right swing out of linear moves in one stored sequence, optionally followed by a
 * fade and switching the object off. Enabling the object and calling DoWarn both lead to the same
 * code, and each new warning replaces the one still running.
 */
#include "framework/Runtime/Effect/SimpleWarnEffect.h"

#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/UiTweens.h"

namespace Brasko::Effect {

ENGINE_REGISTER(SimpleWarnEffect);

void SimpleWarnEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("vibrateCount", vibrateCount);
    r.Field("duration", duration);
    r.Field("strength", strength);
    r.Field("disableOnEnd", disableOnEnd);
    r.Field("fadeOutTween", fadeOutTween);
    r.Method("DoWarn", &SimpleWarnEffect::DoWarn);
}

void SimpleWarnEffect::Awake() {
    _group = GetComponent<Engine::UI::CanvasGroup>();
}

void SimpleWarnEffect::OnEnable() {
    DoWarn();
}

void SimpleWarnEffect::OnDisable() {
    _seq.Kill();
}

void SimpleWarnEffect::DoWarn() {
    // Switching the object on enables this component, which warns again from OnEnable.
    if (!GetGameObject()->ActiveSelf()) {
        GetGameObject()->SetActive(true);
        return;
    }
    // The old sequence must stop before alpha and position are reset, or its fade or moves would
    // go on changing them. Alpha is reset because an earlier run may have faded the group out.
    _seq.Kill();
    if (Engine::UI::CanvasGroup* group = _group.Get())
        group->SetAlpha(1.0f);
    Engine::Transform* t = GetTransform();
    const float half = strength / 2.0f;
    Engine::Vector3 pos = t->LocalPosition();
    // Starting at the left end makes every move span the full strength; y and z keep their values.
    pos.x = -half;
    t->SetLocalPosition(pos);

    _seq = ::Tween::Sequence::Create();
    // A count of zero or less gives no moves and avoids the division.
    const float step = vibrateCount > 0 ? duration / static_cast<float>(vibrateCount) : 0.0f;
    // Even indices go right, odd ones left. With 5 moves, duration 1 and strength 1, x starts at
    // -0.5 and takes 0.2 s per move, ending at +0.5; an even count ends at -0.5.
    for (int i = 0; i < vibrateCount; ++i)
        _seq.Append(::Tween::LocalMoveX(t, i % 2 == 0 ? half : -half, step).SetEase(::Tween::Ease::Linear));
    if (disableOnEnd) {
        _seq.Append(::Tween::Fade(_group.Get(), 0.0f, fadeOutTween.duration)
                        .SetEase(fadeOutTween.ease)
                        .SetDelay(fadeOutTween.delay));
        _seq.OnComplete(Engine::BindLambda(
            this, [](SimpleWarnEffect* self) { self->GetGameObject()->SetActive(false); }));
    }
}

} // namespace Brasko::Effect
